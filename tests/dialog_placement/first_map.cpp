// Watches an X screen and prints where each framed window stands as it first maps, with the
// frame of the window it is transient for, before the program can move it again:
//   map X Y WIDTH HEIGHT OWNER_X OWNER_Y OWNER_WIDTH OWNER_HEIGHT TITLE
// (the owner's four are "-" for a window that has none), and every later move of a mapped
// window as "move X Y WIDTH HEIGHT TITLE". Frames are the window manager's children of the
// root window; their places are followed from the root's structure events, which the server
// sends in order, so a map is seen with the place it had then, however soon it moves after.
// Runs until the display goes or it is killed.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <xcb/xcb.h>

namespace {

// The last place the events gave for one child of the root window. It is kept up to date from the
// event stream and not asked for when a line is printed, since an answer from the server would
// tell where the window stands now, not where it stood at that event.
struct Frame
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool mapped = false;
    // Stays true after an unmap, unlike mapped, so a window hidden and shown again gets no second
    // "map" line.
    bool seenMapped = false;
};

// XCB hands out replies as malloc'd blocks that the caller must release with free, not delete. A
// null reply is harmless here, as unique_ptr doesn't call its deleter on null.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

class Watcher
{
public:
    Watcher(xcb_connection_t* connection, xcb_window_t root) : connection_(connection), root_(root)
    {
        // Both atoms must be in place before run(), because every title is read through them.
        netWmName_ = atom("_NET_WM_NAME");
        utf8String_ = atom("UTF8_STRING");
    }

    void run()
    {
        // This mask makes the server report the creation, moves, mapping, unmapping and
        // destruction of the root's children. It is selected before the tree is queried: the
        // server takes requests in order, so a window created in between is found in the tree or
        // announced by an event, and none slips past.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        // Windows already there, then what happens to them and to new ones.
        auto tree =
            owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            // A window already mapped at this point counts as seen, so it gives no "map" line,
            // only "move" lines.
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                learn(children[i]);
        }
        xcb_flush(connection_);
        // Returns null once the connection fails, which is the only way out of the loop. Each
        // event is malloc'd and belongs to the caller.
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            handle(*event);
            std::free(event);
        }
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto reply = owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    void learn(xcb_window_t window)
    {
        auto geometry = owned(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        auto attributes = owned(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        // A window can be destroyed between the tree query and these two; its replies are then
        // null and it is left out.
        if (!geometry || !attributes)
            return;
        Frame& frame = frames_[window];
        place(frame, geometry->x, geometry->y, geometry->width, geometry->height,
              geometry->border_width);
        frame.mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
        frame.seenMapped = frame.mapped;
    }

    static void place(Frame& frame, int x, int y, int width, int height, int border)
    {
        // The outer edge, border included, as the window manager's frame extents count it.
        frame.x = x;
        frame.y = y;
        // X counts width and height without the border, while x and y already mark the border's
        // outer corner. A window 200 wide with a border of 2 is thus kept as 204 wide, at an
        // unchanged x.
        frame.width = width + 2 * border;
        frame.height = height + 2 * border;
    }

    void handle(const xcb_generic_event_t& event)
    {
        // The top bit only marks an event sent by another client. Clearing it lets such an event
        // reach the same case: 0x93 becomes 0x13, which is 19, XCB_MAP_NOTIFY.
        switch (event.response_type & ~0x80) {
        case XCB_CREATE_NOTIFY: {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (created.parent == root_)
                place(frames_[created.window], created.x, created.y, created.width, created.height,
                      created.border_width);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            if (configured.event != root_)
                break;
            Frame& frame = frames_[configured.window];
            // The old place is saved before place() overwrites it. A change of size alone prints
            // nothing, and a move before mapping is only recorded, so that the later "map" line
            // carries it.
            const int x = frame.x;
            const int y = frame.y;
            place(frame, configured.x, configured.y, configured.width, configured.height,
                  configured.border_width);
            if (frame.mapped && (frame.x != x || frame.y != y))
                report("move", configured.window, frame, nullptr);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (mapped.event != root_)
                break;
            Frame& frame = frames_[mapped.window];
            frame.mapped = true;
            if (frame.seenMapped)
                break;
            // Set before the title is looked for, so a window with no titled window inside at its
            // first map is not tried again at later ones.
            frame.seenMapped = true;
            const xcb_window_t client = clientOf(mapped.window);
            if (client == XCB_WINDOW_NONE)
                break;
            const std::optional<Frame> owner = ownerFrame(client);
            report("map", mapped.window, frame, owner ? &*owner : nullptr);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto& unmapped = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
            if (unmapped.event == root_)
                frames_[unmapped.window].mapped = false;
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto& destroyed = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
            // The server may give a destroyed window's id to a new one, which must start with
            // seenMapped false.
            if (destroyed.event == root_)
                frames_.erase(destroyed.window);
            break;
        }
        default:
            break;
        }
    }

    std::string titleOf(xcb_window_t window)
    {
        // The length counts units of four bytes, so at most 4096 bytes of title are read. The
        // value has no terminating zero, hence the explicit length below.
        auto reply = owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, netWmName_, utf8String_, 0, 1024),
            nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           std::size_t(xcb_get_property_value_length(reply.get())));
    }

    // The named window inside a frame, the frame itself where it is not a frame at all.
    xcb_window_t clientOf(xcb_window_t window, int depth = 0)
    {
        // Searches depth first, testing a window before its children. At depth 4 the title is
        // still read, but the search goes no deeper.
        if (!titleOf(window).empty())
            return window;
        constexpr int kDeepestFrame = 4;
        if (depth == kDeepestFrame)
            return XCB_WINDOW_NONE;
        auto tree =
            owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t client = clientOf(children[i], depth + 1);
            if (client != XCB_WINDOW_NONE)
                return client;
        }
        return XCB_WINDOW_NONE;
    }

    // The root's child that holds a window: its frame.
    xcb_window_t frameHolding(xcb_window_t window)
    {
        // Climbs parent by parent. Started at the root itself, it steps to its parent,
        // XCB_WINDOW_NONE, whose query fails and ends the loop.
        for (;;) {
            auto tree = owned(
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
            if (!tree)
                return XCB_WINDOW_NONE;
            if (tree->parent == root_)
                return window;
            window = tree->parent;
        }
    }

    std::optional<Frame> ownerFrame(xcb_window_t client)
    {
        auto reply = owned(xcb_get_property_reply(connection_,
                                                  xcb_get_property(connection_, 0, client,
                                                                   XCB_ATOM_WM_TRANSIENT_FOR,
                                                                   XCB_ATOM_WINDOW, 0, 1),
                                                  nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
            return std::nullopt;
        const xcb_window_t owner =
            *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        // No frame is kept under XCB_WINDOW_NONE, so a window transient for the root, or for one
        // already gone, is reported without an owner.
        const auto found = frames_.find(frameHolding(owner));
        if (found == frames_.end())
            return std::nullopt;
        return found->second;
    }

    void report(const char* what, xcb_window_t window, const Frame& frame, const Frame* owner)
    {
        std::printf("%s %d %d %d %d", what, frame.x, frame.y, frame.width, frame.height);
        if (std::string(what) == "map") {
            if (owner)
                std::printf(" %d %d %d %d", owner->x, owner->y, owner->width, owner->height);
            else
                std::printf(" - - - -");
        }
        // The title is read at printing time. Where clientOf finds nothing, the property request
        // fails and the title is left empty.
        std::printf(" %s\n", titleOf(clientOf(window)).c_str());
        // Output to a pipe or file is buffered in blocks, and a program that is killed would lose
        // the lines still held.
        std::fflush(stdout);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    std::map<xcb_window_t, Frame> frames_;
};

} // namespace

int main()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mirtavo-first-map: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The display name picks the screen: for ":0.1" screenNumber is 1 and the iterator takes one
    // step.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    Watcher(connection, screens.data->root).run();
    xcb_disconnect(connection);
    return 0;
}

#pragma once

#include <QString>
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

// Lets a test meet file permissions as an ordinary user does. Root passes every permission
// check, so while an OrdinaryUser lives, a test run as root acts as the user "nobody", and root's
// ids are given back at the end. Whatever that user must reach or write has to be open to others
// (a temporary folder is not).
class OrdinaryUser
{
public:
    OrdinaryUser()
    {
        if (geteuid() != 0)
            return;
        const passwd* nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : kNobodyId;
        const gid_t gid = nobody ? nobody->pw_gid : kNobodyId;
        rootUid_ = geteuid();
        rootGid_ = getegid();
        rootGroups_.resize(std::size_t(getgroups(0, nullptr)));
        getgroups(int(rootGroups_.size()), rootGroups_.data());
        // Root's own groups would still open whatever its group may write. The real ids change
        // too, since access() asks for those; root stays the saved id, to come back to.
        if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, rootGid_) != 0 ||
            setresuid(uid, uid, rootUid_) != 0) {
            giveBack();
            unavailable_ = QStringLiteral("root cannot act as the user nobody here");
            return;
        }
        switched_ = true;
    }

    ~OrdinaryUser()
    {
        if (switched_)
            giveBack();
    }

    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Why permissions cannot be met here, or "" when they can.
    const QString& unavailable() const { return unavailable_; }

private:
    // The ids of "nobody" where the system names none.
    static constexpr uid_t kNobodyId = 65534;

    void giveBack()
    {
        // The user id first: only root may set the groups back.
        (void)!setresuid(rootUid_, rootUid_, rootUid_);
        (void)!setresgid(rootGid_, rootGid_, rootGid_);
        (void)!setgroups(rootGroups_.size(), rootGroups_.data());
    }

    bool switched_ = false;
    uid_t rootUid_ = 0;
    gid_t rootGid_ = 0;
    std::vector<gid_t> rootGroups_;
    QString unavailable_;
};

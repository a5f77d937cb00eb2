/*
 * Builds the settings window over a rules object that holds its state. Clicks and check box
 * changes go straight to the rules; when the rules report a change, mirror() copies their record
 * back into the preview and the check box. The constructor makes the controls, then sets the
 * callback, then loads, and the order matters because mirror() writes to widgets that must already
 * exist.
 */
#include "settings_screen.h"

#include "enter_presses_button.h"
#include "ui/control_factory.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kClientLeft = 7215;
constexpr int kClientTop = 3105;
constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 4215;

} // namespace

SettingsScreen::SettingsScreen(SettingsServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      rules_(std::move(services))
{
    setWindowTitle(QStringLiteral("Настройки"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/settings.png")));
    // The geometry of a window is its client area: the frame goes around it.
    const QRect client = twipsRect(kClientLeft, kClientTop, kClientWidth, kClientHeight);
    setGeometry(client);
    // The same converted size is fixed, so the window opens at its layout size and cannot be
    // resized away from it.
    setFixedSize(client.size());
    createControls();
    pressFocusedButtonOnEnter(*this);

    // Set before load(), so that a change reported during the load already reaches the widgets.
    rules_.setChangedCallback([this] { mirror(); });
    rules_.load();
}

void SettingsScreen::createControls()
{
    makeAutoLabel(this, QStringLiteral("Label1"), QStringLiteral("Рубашка карт."), 120, 1200);

    previewImage_ = new QLabel(this);
    previewImage_->setObjectName(QStringLiteral("Image1"));
    previewImage_->setAccessibleName(QStringLiteral("Образец рубашки карт"));
    previewImage_->setAttribute(Qt::WA_NoMousePropagation);
    // The picture is stretched to the label's rectangle whatever its own size, so its proportions
    // are not kept.
    previewImage_->setScaledContents(true);
    previewImage_->setGeometry(twipsRect(1440, 120, 1560, 2310));

    loadButton_ =
        makeButton(this, QStringLiteral("cmdLoad"), QStringLiteral("Загрузить"),
                   QStringLiteral("Загрузить рубашку из файла"), twipsRect(3120, 360, 1455, 495));
    defaultButton_ = makeButton(this, QStringLiteral("Command3"), QStringLiteral("По умолчанию"),
                                QStringLiteral("По умолчанию: вернуть сохранённые настройки"),
                                twipsRect(3120, 960, 1455, 495));
    okButton_ =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                   QStringLiteral("OK: сохранить настройки"), twipsRect(3120, 1800, 615, 615));
    cancelButton_ =
        makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                   QStringLiteral("Cancel: отменить изменения"), twipsRect(3840, 1800, 615, 615));

    hintCheckBox_ = new QCheckBox(QStringLiteral("Подсказка (Базовая стратегия)"), this);
    hintCheckBox_->setObjectName(QStringLiteral("Check1"));
    hintCheckBox_->setAccessibleName(QStringLiteral("Подсказка по базовой стратегии"));
    hintCheckBox_->setGeometry(twipsRect(240, 2520, 2895, 375));

    auto* warning = new QLabel(QStringLiteral("ВНИМАНИЕ!!!"), this);
    warning->setObjectName(QStringLiteral("Label2"));
    warning->setAttribute(Qt::WA_NoMousePropagation);
    warning->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 13.5, false, false, true));
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    warning->setPalette(red);
    warning->move(twipsPoint(120, 3000));
    warning->adjustSize();

    auto* warningText =
        new QLabel(QStringLiteral("Следование базовой стратегии не гарантирует выигрыша!! "
                                  "БС приводит к положительному математичесоку ожиданию для "
                                  "игрока (около + 0,19%)"),
                   this);
    warningText->setObjectName(QStringLiteral("Label3"));
    warningText->setAttribute(Qt::WA_NoMousePropagation);
    warningText->setWordWrap(true);
    const int width = twipsToPixels(2445);
    // The height comes from wrapping the text at the pixel width, so the font and the wrap setting
    // must be in place before this call.
    warningText->setGeometry(twipsToPixels(2040), twipsToPixels(3120), width,
                             warningText->heightForWidth(width));

    // The keys go Load, OK, Cancel, default, hint. Creation order would put the default button
    // second.
    setTabOrder(loadButton_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    setTabOrder(cancelButton_, defaultButton_);
    setTabOrder(defaultButton_, hintCheckBox_);

    connect(loadButton_, &QPushButton::clicked, this, [this] { rules_.clickLoad(); });
    connect(defaultButton_, &QPushButton::clicked, this, [this] { rules_.clickDefault(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { rules_.clickOk(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { rules_.clickCancel(); });
    // toggled also fires when code changes the box, which is why mirror() blocks signals around
    // its own change.
    connect(hintCheckBox_, &QCheckBox::toggled, this,
            [this](bool checked) { rules_.setHintChecked(checked); });
}

// The window has no close box; a close forced by the window manager is Cancel.
void SettingsScreen::closeEvent(QCloseEvent* event)
{
    // The rules hear of the cancel first; the close is then accepted whatever they do.
    rules_.clickCancel();
    event->accept();
}

void SettingsScreen::mirror()
{
    const SettingsScreenRules::Controls& controls = rules_.controls();
    // This compares pointers, not pixels: a new picture object is converted even if it looks the
    // same. Holding the shown picture also keeps it alive, so its address cannot be reused by a
    // different one and mistaken for it.
    if (shownPreview_ != controls.preview) {
        previewImage_->setPixmap(controls.preview ? QPixmap::fromImage(*controls.preview)
                                                  : QPixmap());
        shownPreview_ = controls.preview;
    }
    if (hintCheckBox_->isChecked() != controls.hintChecked) {
        // Without the blocker the change would come back to the rules through toggled as if the
        // player had made it.
        const QSignalBlocker blocker(hintCheckBox_);
        hintCheckBox_->setChecked(controls.hintChecked);
    }
}

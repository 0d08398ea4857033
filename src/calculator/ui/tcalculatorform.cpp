/*
 * Builds the calculator dialog around a TCalculatorPanel that does the arithmetic. The form gives
 * the panel a clipboard over Services, plus callbacks that update the display label and the memory
 * mark, beep and set the modal result. It routes button clicks and key presses to the panel. Keys
 * that match a keypad button flash that button and act through it, and other keys go straight to
 * HandleCalcKey. The popup menu, Ctrl+Ins and Shift+Ins copy and paste the display.
 */
#include "calculator/ui/tcalculatorform.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <chrono>
#include <thread>

#include "calculator/core/calc_keys.h"
#include "calculator/ui/calc_keypad.h"
#include "calculator/ui/tcalcbutton.h"
#include "platform/core/centring.h"
#include "platform/ui/services.h"

namespace {

// How long a key press keeps its button shown pressed, measured with the Services tick count.
constexpr std::uint32_t kFlashMilliseconds = 20;
// A tick counter that stops must not hold the dialog: after this many
// one-millisecond pauses the flash ends anyway.
constexpr int kMaxFlashPauses = 200;

// Adapts the Services clipboard to the panel's interface, converting between QString and
// std::string with Qt's UTF-8 conversions.
class ServicesClipboard : public calculator::CalcClipboard {
  public:
    explicit ServicesClipboard(Services& services) : services_(services) {}
    bool hasText() override { return services_.clipboardHasText(); }
    std::string text() override { return services_.clipboardText().toStdString(); }
    void setText(const std::string& text) override {
        services_.setClipboardText(QString::fromStdString(text));
    }

  private:
    Services& services_;
};

// The system's general font in bold, set on both the form and the keypad.
QFont calculatorFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(true);
    return font;
}

// The key character of a key press: Enter, Escape, Backspace and the
// copy and paste chords by their key, everything else by its text.
char keyCharacter(const QKeyEvent& event) {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return calculator::kReturn;
        case Qt::Key_Escape:
            return calculator::kEscape;
        case Qt::Key_Backspace:
            return calculator::kBackspace;
        // Ctrl+C and Ctrl+V become the copy and paste keys; a plain C or V falls through and is
        // read from its text.
        case Qt::Key_C:
            if (control) {
                return calculator::kCopyKey;
            }
            break;
        case Qt::Key_V:
            if (control) {
                return calculator::kPasteKey;
            }
            break;
        default:
            break;
    }
    const QString text = event.text();
    // Only a single ASCII character is passed on. Anything else, such as an accented letter or an
    // empty text, gives 0 and the key is ignored.
    if (text.size() == 1 && text[0].unicode() > 0 && text[0].unicode() < 128) {
        return static_cast<char>(text[0].unicode());
    }
    return 0;
}

}  // namespace

// The panel gets the separator chosen from the Services decimal separator and the currency symbol,
// and it uses the clipboard adapter.
TCalculatorForm::TCalculatorForm(Services& services, QWidget* parent)
    : Form(services, parent),
      clipboard_(std::make_unique<ServicesClipboard>(services)),
      panel_(std::make_unique<calculator::TCalculatorPanel>(
          calculator::ChooseDecimalSeparator(services.decimalSeparator().toStdString()),
          services.currencySymbol().toStdString(), *clipboard_)) {
    setWindowTitle(QStringLiteral("Calculator"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(242, 159);
    setFont(calculatorFont());
    createDisplay();
    // Created after createDisplay because OuterPanel is its parent. It sits 1 pixel above
    // OuterPanel's bottom edge: 159 − 1 − 129 puts its top at 29.
    Keypad = new CalcKeypad(panel_->DecimalSeparator(), OuterPanel);
    Keypad->setFont(calculatorFont());
    Keypad->move(1, OuterPanel->height() - 1 - Keypad->height());
    createMenu();
    connectPanel();
    // Comes last because it needs both the display frames and the keypad.
    setCtl3D(true);
}

TCalculatorForm::~TCalculatorForm() = default;

void TCalculatorForm::createDisplay() {
    OuterPanel = new QFrame(this);
    OuterPanel->setGeometry(0, 0, 242, 159);
    DisplayBox = new QFrame(OuterPanel);
    DisplayBox->setGeometry(6, 6, 230, 23);
    DisplayBox->setAutoFillBackground(true);
    DisplayBox->setBackgroundRole(QPalette::Base);
    auto* inner = new QFrame(DisplayBox);
    inner->setGeometry(1, 1, 228, 21);
    inner->setFrameShape(QFrame::Box);
    inner->setLineWidth(1);
    DisplayLabel = new QLabel(QStringLiteral("0"), inner);
    DisplayLabel->setObjectName(QStringLiteral("DisplayLabel"));
    DisplayLabel->setGeometry(5, 2, 217, 15);
    DisplayLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TCalculatorForm::createMenu() {
    PopupMenu = new QMenu(this);
    // The text after the tab only shows the shortcut in the menu; FormKeyDown handles those keys.
    Copier1 = PopupMenu->addAction(QStringLiteral("&Copier\tCtrl+Ins"));
    Coller1 = PopupMenu->addAction(QStringLiteral("C&oller\tMaj+Ins"));
    connectHandler(Copier1, &QAction::triggered, [this] { panel_->CopyDisplay(); });
    connectHandler(Coller1, &QAction::triggered, [this] { panel_->PasteDisplay(); });
    connect(PopupMenu, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
}

void TCalculatorForm::PopupMenu1Popup() {
    // Checked each time the menu opens, so Paste is enabled only while the clipboard holds text.
    Coller1->setEnabled(services().clipboardHasText());
}

void TCalculatorForm::connectPanel() {
    panel_->ShowDisplay = [this](const std::string& text) {
        DisplayLabel->setText(QString::fromStdString(text));
    };
    panel_->ShowMemoryMark = [this](bool on) { Keypad->setMemoryMark(on); };
    panel_->Beep = [this] { services().beep(); };
    panel_->OnOk = [this] { setModalResult(mrOk); };
    panel_->OnCancel = [this] { setModalResult(mrCancel); };
    // Each click passes the button's kind to the panel, the same path FlashClick takes for keys.
    for (int kind = 1; kind <= calculator::kButtonKinds; ++kind) {
        connectHandler(Keypad->button(kind), &QPushButton::clicked,
                       [this, kind] { panel_->ButtonAction(kind); });
    }
}

void TCalculatorForm::setCtl3D(bool on) {
    for (QFrame* lowered : {OuterPanel, DisplayBox}) {
        lowered->setFrameShape(on ? QFrame::Panel : QFrame::NoFrame);
        // The sunken shadow shows only with the Panel shape; with NoFrame the frames draw nothing.
        lowered->setFrameShadow(QFrame::Sunken);
    }
    Keypad->setCtl3D(on);
}

void TCalculatorForm::setHelpContext(int context) {
    helpContext_ = context;
    // The context help button appears only for a non-zero help context.
    setWindowFlag(Qt::WindowContextHelpButtonHint, context != 0);
}

// Centred on the screen, not over the window that opened it.
void TCalculatorForm::FormShow() {
    if (const QScreen* area = screen()) {
        const QRect r = area->geometry();
        // frameGeometry counts the title bar and borders, so the whole window is centred.
        move(centredStart(r.left(), r.width(), frameGeometry().width()),
             centredStart(r.top(), r.height(), frameGeometry().height()));
    }
}

void TCalculatorForm::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu->popup(event->globalPos());
}

void TCalculatorForm::FormKeyDown(QKeyEvent* event) {
    // The menu's shortcuts act from the keyboard too, as the menu does.
    if (event->key() == Qt::Key_Insert) {
        if (event->modifiers() == Qt::ControlModifier) {
            panel_->CopyDisplay();
        } else if (event->modifiers() == Qt::ShiftModifier) {
            panel_->PasteDisplay();
        }
        return;
    }
    const char key = keyCharacter(*event);
    if (key != 0) {
        RouteKeyPress(key);
    }
}

void TCalculatorForm::RouteKeyPress(char key) {
    // 0 means no keypad button matches the key, and the panel then handles the key itself.
    const int kind = calculator::FindKeyButton(key, panel_->DecimalSeparator());
    if (kind != 0) {
        FlashClick(Keypad->button(kind));
    } else {
        panel_->HandleCalcKey(key);
    }
}

void TCalculatorForm::FlashClick(TCalcButton* button) {
    // A key for a null or disabled button is dropped, so it neither flashes nor acts.
    if (button == nullptr || !button->isEnabled()) {
        return;
    }
    button->setDown(true);
    // The event loop does not run during the wait, so the pressed look must be painted now.
    button->repaint();
    const std::uint32_t start = services().tickCount();
    // Stops after 20 ms by the tick count or after 200 pauses, whichever comes first. The unsigned
    // difference handles a counter that wraps: a start of 0xFFFFFFF0 and a current count of
    // 0x00000004 give 20.
    for (int pause = 0;
         pause < kMaxFlashPauses &&
         static_cast<std::uint32_t>(services().tickCount() - start) < kFlashMilliseconds;
         ++pause) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Releases and repaints the button after ButtonAction returns, and also if it throws.
    struct Release {
        TCalcButton* button;
        ~Release() {
            button->setDown(false);
            button->repaint();
        }
    } release{button};
    // Acts by the button's kind, as a mouse click on it would.
    panel_->ButtonAction(button->ButtonKind());
}

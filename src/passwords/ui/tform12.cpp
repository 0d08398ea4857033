/*
 * Builds the password generator window in code: a coloured group with Générer, an editable length
 * list, the read-only result field and the preference radio group, above a panel holding Quitter.
 * A press on Générer reads the length, rewrites the box when the length was adjusted, draws a
 * password with the chosen character set from a new SystemRandom, and shows it through fill.
 * FormCreate stores the length text and the preference in the settings file, with a stored -1
 * accepted. fill counts its runs in fills_, so a press handled while events are processed stops
 * the older fill.
 */
#include "passwords/ui/tform12.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "passwords/core/character_set.h"
#include "passwords/core/password_draw.h"
#include "passwords/core/password_length.h"
#include "passwords/core/system_random.h"
#include "platform/ui/app_icons.h"
#include "platform/ui/color_convert.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/services.h"
#include "platform/ui/text_codec.h"

namespace {

constexpr TColor kWindowColor = 15786495;  // 255, 225, 240: light pink
constexpr TColor kPanelColor = 12189695;   // 255, 255, 185: light yellow
constexpr const char* kDefaultLength = "8";
// The list offers 1 to 20; longer lengths, up to the cap, are typed.
constexpr int kLongestListedLength = 20;
// The field is repainted at most this often while it fills.
constexpr std::uint32_t kFrameMilliseconds = 16;

// Without autoFillBackground, the palette's Window colour would not be painted behind the child
// widgets.
void fillBackground(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(color, palette));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

TForm12::TForm12(Services& services, QWidget* parent) : Form(services, parent) {
    setWindowTitle(QStringLiteral("Générateur de MDP"));
    // A fixed-size dialog with only a title, a system menu and a close button, so it cannot be
    // resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(iconFor(WindowIcon::Passwords));
    setFixedSize(334, 288);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    fillBackground(*this, kWindowColor);
    createGroup();
    createPanel();
    // Tab order: Générer, the length, the result field, the radio items, then Quitter.
    setTabOrder(Button1, ComboBox1);
    setTabOrder(ComboBox1, Edit1);
    // The group's items stay together, whichever of them is its tab stop.
    setTabOrder(Edit1, RadioGroup1->item(0));
    setTabOrder(RadioGroup1->item(RadioGroup1->count() - 1), Button3);
}

void TForm12::createGroup() {
    GroupBox1 = new QGroupBox(QStringLiteral("Mots de passe : "), this);
    GroupBox1->setGeometry(0, 0, 334, 247);
    fillBackground(*GroupBox1, kPanelColor);

    Button1 = new QPushButton(QStringLiteral("Générer : "), GroupBox1);
    Button1->setGeometry(36, 29, 66, 25);
    connectHandler(Button1, &QPushButton::clicked, [this] { Button1Click(); });

    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, so any length can be typed; the items only offer 1 to 20.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);  // the list stays 1 to 20
    ComboBox1->setCompleter(nullptr);                 // what is typed stays as typed
    for (int length = 1; length <= kLongestListedLength; ++length) {
        ComboBox1->addItem(QString::number(length));
    }
    // Set as text rather than as a list index, since the box is editable and its text is what gets
    // read and stored.
    ComboBox1->setEditText(QString::fromLatin1(kDefaultLength));
    ComboBox1->setGeometry(106, 33, 49, 21);
    ComboBox1->setAccessibleName(QStringLiteral("Nombre de caractères"));  // no label of its own

    Label1 = new QLabel(QStringLiteral("Résultat :"), GroupBox1);
    Label1->move(251, 41);

    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setGeometry(36, 63, 265, 21);
    Edit1->setReadOnly(true);
    Label1->setBuddy(Edit1);  // which names the field for screen readers
    QFont bold = font();
    bold.setBold(true);
    Edit1->setFont(bold);

    // Four choices in one column, in the order of the Preference values, so ItemIndex can go
    // straight to characterSetFor.
    RadioGroup1 =
        new RadioGroup(QStringLiteral("Préférences : "),
                       {QStringLiteral("Caractères seuls"), QStringLiteral("Caractères + chiffres"),
                        QStringLiteral("Caractères, chiffres et caractères spéciaux"),
                        QStringLiteral("Chiffres seuls")},
                       1, GroupBox1);
    RadioGroup1->setGeometry(36, 101, 265, 124);
    // Starts on letters, digits and special characters.
    RadioGroup1->setItemIndex(passwords::AllCharacters);
    // The object names match the ones in FormStorage1's stored property list.
    RadioGroup1->buttons()->setObjectName(QStringLiteral("RadioGroup1"));
    // A stored -1 (none selected) draws from the whole table.
    allowNoneStored(*RadioGroup1->buttons());
}

void TForm12::createPanel() {
    Panel1 = new QFrame(this);
    Panel1->setGeometry(0, 247, 334, 41);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fillBackground(*Panel1, kPanelColor);

    Button3 = new QPushButton(QStringLiteral("&Quitter"), Panel1);
    Button3->setGeometry(254, 8, 60, 25);
    connectHandler(Button3, &QPushButton::clicked, [this] { Button3Click(); });
}

void TForm12::FormCreate() {
    // Only these two properties are listed, so the result field is never written to the settings
    // file.
    FormStorage1.StoredProps = {QStringLiteral("ComboBox1.Text"),
                                QStringLiteral("RadioGroup1.ItemIndex")};
    FormStorage1.IniFileName = services().settingsPath();
    FormStorage1.CentreOverMainForm = true;
    FormStorage1.Install(*this);
}

void TForm12::Button1Click() {
    const passwords::PasswordLength length =
        passwords::readPasswordLength(fieldBytes(ComboBox1->currentText()));
    // Text such as "abc" is rewritten to "1" and "2000" to "1000", so the box shows the length
    // actually used.
    if (length.boxText) {
        ComboBox1->setEditText(QString::fromStdString(*length.boxText));
    }
    // Cleared first, so the field is empty while the new password is drawn and filled in.
    Edit1->clear();
    // A new source for each press; its first word fills its block from the system, which may
    // throw.
    passwords::SystemRandom source;
    const std::string password = passwords::drawPassword(
        length.count, passwords::characterSetFor(RadioGroup1->ItemIndex()), source);
    // The alphabets are plain ASCII, so fromLatin1 shows each byte as itself; a count of 0 leaves
    // the field empty.
    fill(QString::fromLatin1(password));
}

void TForm12::Button3Click() {
    setModalResult(mrCancel);
}

// The field grows a character at a time and the window handles what is
// pending about once a frame, so even the longest password neither freezes
// the window nor costs a repaint per character.
void TForm12::fill(const QString& password) {
    // Taken before any events are processed; a press handled inside processEvents raises fills_
    // and makes this fill stop.
    const int thisFill = ++fills_;
    std::uint32_t frameStart = services().tickCount();
    // Runs from 1 to one short of the full length, with the whole password set after the loop;
    // inside a frame the loop only checks the clock, so a 20-character password drawn within 16 ms
    // is set only once.
    for (qsizetype shown = 1; shown < password.size(); ++shown) {
        if (services().tickCount() - frameStart < kFrameMilliseconds) {
            continue;
        }
        Edit1->setText(password.left(shown));
        // Repaints and handles clicks, including another Générer press, which runs its own fill
        // before this call returns.
        QCoreApplication::processEvents();
        if (fills_ != thisFill) {
            return;  // a press meanwhile has put a newer password in
        }
        // The next frame is counted from after the events, so the time they took is not charged to
        // it.
        frameStart = services().tickCount();
    }
    // Reached only when no newer fill began during this one.
    Edit1->setText(password);
}

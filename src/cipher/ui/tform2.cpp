/*
 * Builds the encrypt/decrypt dialog and runs it on the text area's whole text. createControls lays
 * out the password field, three buttons, the version radio group and the legacy warning;
 * FormCreate ties the version choice to the settings file, and FormShow preselects the version the
 * current text was deciphered with. Both action buttons go through runWithPassword, which closes
 * the dialog, takes the password's bytes under a WipeOnExit guard, then calls encrypt or decrypt.
 * Each replaces the text in a single edit and updates, through setDeciphered, the key kept for
 * enciphering the text again: decrypt sets it, encrypt clears it.
 */
#include "cipher/ui/tform2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <string>

#include "cipher/core/any_version.h"
#include "cipher/core/decipher_key.h"
#include "cipher/core/plain_check.h"
#include "cipher/core/secure.h"
#include "cipher/core/wipe.h"
#include "cipher/ui/password_edit.h"
#include "platform/ui/app_icons.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/services.h"
#include "text/ui/text_area.h"

namespace {

// Index of "Version 475 et 480", the choice until the settings or FormShow pick another.
constexpr int kDefaultVersion = 2;
// The fourth item takes a second row; the legacy controls stay in place.
constexpr int kRowHeight = 20;
// The legacy warning, two lines under the versions.
constexpr int kWarningTop = 73 + 41 + kRowHeight + 4;
constexpr int kWarningHeight = 30;

const char* const kRefused = "Mot de passe incorrect, ou texte chiffré altéré.";
const char* const kLegacyWarning =
    "Versions anciennes : pour relire d'anciens textes, elles se cassent en quelques secondes.";
const char* const kDowngrade =
    "Ce texte était chiffré avec la version sécurisée. Le chiffrer avec une version ancienne, "
    "qui se casse en quelques secondes ?";
const char* const kNotText =
    "Le texte déchiffré ne ressemble pas à un texte : mot de passe ou version incorrects ? "
    "Remplacer quand même le texte ?";

bool isLegacyVersion(int version) {
    // Indices from 0 up to but not including kSecureVersion are the legacy formats; a negative
    // index counts as none.
    return version >= 0 && version < cipher::kSecureVersion;
}

// Re-enables the pressed button however the handler ends, so a failure
// never leaves the dialog unusable.
class DisabledButton {
  public:
    explicit DisabledButton(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~DisabledButton() { button_->setEnabled(true); }
    // Not copyable, so only one destructor re-enables the button.
    DisabledButton(const DisabledButton&) = delete;
    DisabledButton& operator=(const DisabledButton&) = delete;

  private:
    QPushButton* button_;
};

}  // namespace

TForm2::TForm2(Services& services, TextArea& mo, QWidget* parent)
    : Form(services, parent), mo_(mo) {
    setWindowTitle(QStringLiteral("Chiffrer - Déchiffrer le texte"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Height 138 + 30 + 4 = 172, leaving a 4-pixel margin under the warning.
    setFixedSize(455, kWarningTop + kWarningHeight + 4);
    setWindowIcon(iconFor(WindowIcon::Cipher));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    createControls();
}

void TForm2::createControls() {
    Label1 = new QLabel(QStringLiteral("Mot de passe :"), this);
    Label1->move(10, 11);
    MDP = new PasswordEdit(services(), this);
    MDP->setGeometry(10, 35, 145, 21);
    Label1->setBuddy(MDP);  // which names the field for screen readers

    // Each entry holds a member pointer by reference, so the loop stores the new button straight
    // into Button1, Button2 or Button3.
    const struct {
        QPushButton*& button;
        const char* caption;
        int left;
        void (TForm2::*handler)();
    } buttons[] = {{Button1, "&Encrypter", 186, &TForm2::Button1Click},
                   {Button2, "&Décrypter", 274, &TForm2::Button2Click},
                   {Button3, "&Annuler", 362, &TForm2::Button3Click}};
    for (const auto& b : buttons) {
        b.button = new QPushButton(QString::fromUtf8(b.caption), this);
        b.button->setGeometry(b.left, 31, 75, 25);
        // The handler is captured by value because the buttons array is local to this method and
        // gone by the time a click arrives.
        connectHandler(b.button, &QPushButton::clicked, [this, h = b.handler] { (this->*h)(); });
    }

    RadioGroup1 =
        new RadioGroup(QStringLiteral(" Version de Chiffrement : "),
                       {QStringLiteral("Version 450"), QStringLiteral("Versions 470 à 472 "),
                        QStringLiteral("Version 475 et 480"), QStringLiteral("Version sécurisée")},
                       3, this);
    RadioGroup1->setGeometry(15, 73, 425, 41 + kRowHeight);
    RadioGroup1->setItemIndex(kDefaultVersion);
    // The name matches the prefix of the "RadioGroup1.ItemIndex" property that FormCreate has
    // FormStorage1 keep.
    RadioGroup1->buttons()->setObjectName(QStringLiteral("RadioGroup1"));
    LegacyWarning = new QLabel(QString::fromUtf8(kLegacyWarning), this);
    LegacyWarning->setWordWrap(true);
    LegacyWarning->setGeometry(15, kWarningTop, 425, kWarningHeight);
    // Any toggle, on or off, re-evaluates the warning from the current index, so the order of the
    // two toggles in one switch does not matter.
    for (int i = 0; i < RadioGroup1->count(); ++i) {
        connect(RadioGroup1->item(i), &QRadioButton::toggled, this,
                [this] { showLegacyWarning(); });
    }
    // Sets the warning for the default version before any toggle has fired.
    showLegacyWarning();

    setTabOrder(MDP, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, RadioGroup1->item(0));
}

void TForm2::FormCreate() {
    FormStorage1.StoredProps = {QStringLiteral("RadioGroup1.ItemIndex")};
    FormStorage1.IniFileName = services().settingsPath();
    FormStorage1.Options = 0;
    FormStorage1.CentreOverMainForm = true;
    FormStorage1.Install(*this);
    // Starts empty, so runWithPassword does nothing until a password is typed.
    MDP->clear();
}

void TForm2::FormShow() {
    // A text with no mark keeps the stored or default choice; a deciphered one overrides it with
    // the version its key records.
    if (const text::DecipheredMark& mark = mo_.document().decipheredMark()) {
        RadioGroup1->setItemIndex(mark->version());
    }
    // Re-evaluated on every show, whichever way the index was set.
    showLegacyWarning();
}

void TForm2::showLegacyWarning() {
    LegacyWarning->setVisible(isLegacyVersion(RadioGroup1->ItemIndex()));
}

bool TForm2::mayEncipherWithChosenVersion() {
    const text::DecipheredMark& mark = mo_.document().decipheredMark();
    // No question asked when the text has no mark, was deciphered from a legacy version, or stays
    // with the secure one; only secure to legacy asks.
    if (!mark || mark->version() != cipher::kSecureVersion ||
        RadioGroup1->ItemIndex() == cipher::kSecureVersion) {
        return true;
    }
    return services().askYesNo(this, QString::fromUtf8(kDowngrade), noticeCorner(*this));
}

void TForm2::Button1Click() {
    runWithPassword(Button1, &TForm2::encrypt);
}

void TForm2::Button2Click() {
    runWithPassword(Button2, &TForm2::decrypt);
}

void TForm2::Button3Click() {
    setModalResult(mrCancel);
}

void TForm2::runWithPassword(QPushButton* pressed, void (TForm2::*work)(std::string_view)) {
    setModalResult(mrOk);  // the dialog closes whatever follows
    // An empty password does nothing, yet the dialog still closes with mrOk.
    if (MDP->text().isEmpty()) {
        return;
    }
    // The button stays disabled while the work runs and is enabled again after the password is
    // wiped, even if the work throws.
    DisabledButton disabled(pressed);
    std::string password = MDP->bytes();
    // Declared after the password so it is destroyed first, wiping the bytes while the string
    // still holds them.
    const cipher::WipeOnExit wiped(password);
    (this->*work)(password);
}

// The text is read in place, so the cipher makes no copy of the plain text.
void TForm2::encrypt(std::string_view password) {
    if (!mayEncipherWithChosenVersion()) {
        return;
    }
    std::string enciphered;
    {
        // Scoped to the cipher call alone, so the normal cursor is back before the text area is
        // updated.
        const BusyCursor busy;
        enciphered =
            cipher::encipherAny(mo_.textView(), password, RadioGroup1->ItemIndex(), SecureLimits);
    }
    // One undoable edit, as every replacement of the whole text.
    mo_.setDeciphered(nullptr);  // the recovery journal may keep it again
    mo_.replaceAllText(enciphered);
}

void TForm2::decrypt(std::string_view password) {
    std::optional<cipher::Deciphered> plain;
    const int chosen = RadioGroup1->ItemIndex();
    {
        const BusyCursor busy;
        // chosen is passed along, but, as the usage text says, a text enciphered with the secure
        // version is recognised whatever version is chosen.
        plain = cipher::decipherAny(mo_.textView(), password, chosen);
    }
    if (!plain) {
        services().showNotice(this, QString::fromUtf8(kRefused), noticeCorner(*this));
        return;
    }
    // Guarded right after success, so the plain text is wiped on every return below, including
    // when the user declines.
    const cipher::WipeOnExit wiped(plain->text);
    // Only an unchecked result is tested for looking like text, and the user may still accept it;
    // declining leaves the text untouched.
    if (plain->unchecked && !cipher::looksLikeText(plain->text) &&
        !services().askYesNo(this, QString::fromUtf8(kNotText), noticeCorner(*this))) {
        return;
    }
    // One undoable edit: a decryption with the wrong password can be undone.
    // Kept off the recovery journal, with what enciphers it again.
    const int version = plain->unchecked ? chosen : cipher::kSecureVersion;
    // The limits are read from the enciphered text itself, so enciphering again uses the same
    // ones; when none can be read, the defaults are recorded.
    const auto limits = cipher::secure::textLimits(mo_.textView());
    mo_.setDeciphered(std::make_shared<const cipher::DecipherKey>(
        password, version, limits.value_or(cipher::secure::kDefaultLimits)));
    mo_.replaceAllText(plain->text);
}

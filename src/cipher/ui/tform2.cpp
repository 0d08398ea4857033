#include "cipher/ui/tform2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "cipher/core/cipher.h"
#include "cipher/ui/password_edit.h"
#include "platform/ui/app_icons.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/services.h"
#include "text/ui/text_area.h"

namespace {

constexpr int kDefaultVersion = 2;

// Re-enables the pressed button and gives the cursor back however the
// handler ends, so a failure never leaves the dialog unusable.
class BusyButton {
  public:
    explicit BusyButton(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~BusyButton() { button_->setEnabled(true); }
    BusyButton(const BusyButton&) = delete;
    BusyButton& operator=(const BusyButton&) = delete;

  private:
    QPushButton* button_;
    BusyCursor cursor_;
};

}  // namespace

TForm2::TForm2(Services& services, TextArea& mo, QWidget* parent)
    : Form(services, parent), mo_(mo) {
    setWindowTitle(QStringLiteral("Chiffrer - Déchiffrer le texte"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(455, 122);
    setWindowIcon(iconFor(WindowIcon::Cipher));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    createControls();
}

void TForm2::createControls() {
    Label1 = new QLabel(QStringLiteral("Mot de passe :"), this);
    Label1->move(10, 11);
    MDP = new PasswordEdit(services(), this);
    MDP->setGeometry(10, 35, 145, 21);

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
        connectHandler(b.button, &QPushButton::clicked, [this, h = b.handler] { (this->*h)(); });
    }

    RadioGroup1 =
        new RadioGroup(QStringLiteral(" Version de Chiffrement : "),
                       {QStringLiteral("Version 450"), QStringLiteral("Versions 470 à 472 "),
                        QStringLiteral("Version 475 et 480")},
                       3, this);
    RadioGroup1->setGeometry(15, 73, 425, 41);
    RadioGroup1->setItemIndex(kDefaultVersion);
    RadioGroup1->buttons()->setObjectName(QStringLiteral("RadioGroup1"));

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
    MDP->clear();
    CipherText.clear();
    CipherPassword.clear();
}

// The text and the password do not outlive the run.
void TForm2::FormDestroy() {
    CipherText.clear();
    CipherPassword.clear();
}

void TForm2::Button1Click() {
    runRecipe(Button1, EncipherRecipe);
}

void TForm2::Button2Click() {
    runRecipe(Button2, DecipherRecipe);
}

void TForm2::Button3Click() {
    setModalResult(mrCancel);
}

void TForm2::runRecipe(QPushButton* pressed, void (*recipe)(int)) {
    setModalResult(mrOk);  // the dialog closes whatever follows
    if (MDP->text().isEmpty()) {
        return;
    }
    BusyButton busy(pressed);
    CipherPassword = MDP->bytes();
    CipherText = mo_.text();
    recipe(RadioGroup1->ItemIndex());
    mo_.setDeciphered(recipe == DecipherRecipe);  // kept off the recovery journal
    // One undoable edit: a decryption with the wrong password can be undone.
    mo_.replaceAllText(CipherText);
}

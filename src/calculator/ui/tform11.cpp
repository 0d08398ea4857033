/*
 * Builds the calculator window's controls in code at fixed positions, and ties the picture button
 * to the calculator component. Each time that component reports a change, its value is written
 * into the result field with two decimals and the system's decimal separator. FormCreate then has
 * the form storage keep the result text and the calculator's value in the settings file, and
 * centre the window over the main form.
 */
#include "calculator/ui/tform11.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "calculator/core/calc_keys.h"
#include "calculator/core/display_format.h"
#include "calculator/ui/calc_pictures.h"
#include "platform/ui/app_icons.h"
#include "platform/ui/services.h"
#include "settings/ui/control_bindings.h"

TForm11::TForm11(Services& services, QWidget* parent)
    : Form(services, parent), RxCalculator1(services, this) {
    setWindowTitle(QStringLiteral("Calcullette Plus"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(iconFor(WindowIcon::Calculator));
    // The fixed size holds every control: the result field ends at 48 + 265 = 313 across, and the
    // quit button ends at 48 + 23 = 71 down.
    setFixedSize(325, 77);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    createControls();
    RxCalculator1.Title = QStringLiteral("Calculette");
    // Set only after createControls has made Resultat, which the handler writes to.
    RxCalculator1.OnChange = [this] { RxCalculator1Change(); };
}

void TForm11::createControls() {
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(12, 16, 23, 22);
    SpeedButton1->setAutoRaise(true);
    // A click on the picture button leaves the keyboard focus where it was.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setIcon(pocketCalculatorPicture());
    SpeedButton1->setIconSize(QSize(14, 12));
    SpeedButton1->setToolTip(QStringLiteral("Calculette"));
    connectHandler(SpeedButton1, &QToolButton::clicked, [this] { SpeedButton1Click(); });

    // Shows "0" until a calculator value is written into it.
    Resultat = new QLineEdit(QStringLiteral("0"), this);
    Resultat->setObjectName(QStringLiteral("Resultat"));
    Resultat->setGeometry(48, 17, 265, 21);
    Resultat->setAccessibleName(QStringLiteral("Résultat"));  // no label of its own
    QFont bold = Resultat->font();
    bold.setBold(true);
    Resultat->setFont(bold);

    // The ampersand makes Alt+Q the button's mnemonic in Qt.
    Button1 = new QPushButton(QStringLiteral("&Quitter"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(238, 48, 75, 23);
    connectHandler(Button1, &QPushButton::clicked, [this] { Button1Click(); });

    setTabOrder(Button1, Resultat);
    // First in the tab order, so the window opens with the focus on it; the
    // tab order alone does not choose the first focus.
    Button1->setFocus();
}

void TForm11::FormCreate() {
    FormStorage1.StoredProps = {QStringLiteral("Resultat.Text"),
                                QStringLiteral("RxCalculator1.Value")};
    FormStorage1.IniFileName = services().settingsPath();
    FormStorage1.CentreOverMainForm = true;
    // The calculator's value is a plain field, so the storage is given a getter and a setter for
    // it under the name "RxCalculator1".
    FormStorage1.Bind(settings::BindValue(
        "RxCalculator1", [this] { return RxCalculator1.Value; },
        [this](double value) { RxCalculator1.Value = value; }));
    // Called after the file, the property names, the centring and the binding are all set.
    FormStorage1.Install(*this);
}

void TForm11::SpeedButton1Click() {
    // The new value reaches the form through OnChange, which the constructor sets.
    RxCalculator1.RunCalculator();
}

void TForm11::RxCalculator1Change() {
    const char separator =
        calculator::ChooseDecimalSeparator(services().decimalSeparator().toStdString());
    // trimmed drops any whitespace the formatting leaves around the number.
    Resultat->setText(
        QString::fromStdString(calculator::FormatTwoDecimals(RxCalculator1.Value, separator))
            .trimmed());
}

void TForm11::Button1Click() {
    close();
}

/*
 * Tests a window that has a result field, a picture button that opens the calculator dialog, and a
 * Quitter button. It checks the designed layout, how a result comes back from the dialog, the
 * starting focus, closing, and what a restart keeps. The fixture builds the form over fake
 * services. calculate runs one dialog session from a callback that sends key text and clicks a
 * keypad button. The restart test reads the settings file that the form writes on close.
 */
#include "calculator/ui/tform11.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "calculator/ui/calc_keypad.h"
#include "calculator/ui/tcalcbutton.h"
#include "calculator/ui/tcalculatorform.h"
#include "fake_services.h"
#include "icon_picture.h"
#include "modal_helper.h"
#include "platform/ui/app_icons.h"

namespace {

// The keypad buttons for OK and Cancel, passed to Keypad->button.
constexpr int kOk = 27;
constexpr int kCancel = 28;

void typeKeys(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        // Only the event text carries the character; the key code is Key_unknown.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
    }
}

QString settingsText(const QString& path) {
    QFile file(path);
    // An unreadable file gives empty text, which then fails the match in the caller.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class TForm11Test : public ::testing::Test {
  protected:
    TForm11Test() {
        services.tickStep = 5;
        form->create();
    }

    void open() {
        form->show();
        QCoreApplication::processEvents();
    }
    // Opens the calculator with the picture button, types the keys, then
    // presses the button of kind `closing`; returns what the display showed
    // on opening.
    QString calculate(const QString& keys, int closing) {
        QString shown;
        // The callback is set before the click because the dialog is modal: the click returns only
        // after the callback has closed the dialog.
        onNextModal([&](QWidget*) {
            TCalculatorForm* dialog = form->RxCalculator1.dialog();
            ASSERT_NE(dialog, nullptr);
            // Read before any key is typed, so calculate reports what the dialog opened with.
            shown = dialog->DisplayLabel->text();
            typeKeys(dialog, keys);
            QTest::mouseClick(dialog->Keypad->button(closing), Qt::LeftButton);
            QCoreApplication::processEvents();
        });
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        return shown;
    }

    FakeServices services;
    std::unique_ptr<TForm11> form = std::make_unique<TForm11>(services);
};

TEST_F(TForm11Test, LooksAsDesigned) {
    EXPECT_EQ(form->windowTitle(), "Calcullette Plus");
    EXPECT_EQ(form->size(), QSize(325, 77));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->SpeedButton1->geometry(), QRect(12, 16, 23, 22));
    EXPECT_EQ(form->SpeedButton1->toolTip(), "Calculette");
    EXPECT_EQ(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(form->SpeedButton1->icon().isNull());
    EXPECT_EQ(form->Resultat->geometry(), QRect(48, 17, 265, 21));
    EXPECT_EQ(form->Resultat->text(), "0");
    EXPECT_TRUE(form->Resultat->font().bold());
    EXPECT_FALSE(form->Resultat->isReadOnly());
    EXPECT_EQ(form->Button1->text(), "&Quitter");
    EXPECT_EQ(form->Button1->geometry(), QRect(238, 48, 75, 23));
    EXPECT_EQ(form->RxCalculator1.Title, "Calculette");
    EXPECT_EQ(form->RxCalculator1.Precision, 15);
    // An icon of its own, not the program's.
    EXPECT_EQ(iconPicture(form->windowIcon()), iconPicture(iconFor(WindowIcon::Calculator)));
}

TEST_F(TForm11Test, ResultShownWithTwoDecimalsAndReopenedAsComputed) {
    open();
    EXPECT_EQ(calculate("1234,5", kOk), "0");
    // On OK, the field shows the value with two decimals and Value keeps 1234.5. The next opening
    // starts from Value, not from the field text, and -12,345 later rounds to -12,35.
    EXPECT_EQ(form->Resultat->text(), "1234,50");
    EXPECT_EQ(form->RxCalculator1.Value, 1234.5);
    EXPECT_EQ(calculate("2/3=", kOk), "1234,5");
    EXPECT_EQ(form->Resultat->text(), "0,67");
    calculate("12,345_", kOk);
    EXPECT_EQ(form->Resultat->text(), "-12,35");
    EXPECT_TRUE(services.errors.empty());
}

TEST_F(TForm11Test, OkWithoutChangeAndCancelKeepTheResultText) {
    open();
    calculate("7", kOk);
    EXPECT_EQ(form->Resultat->text(), "7,00");
    // OK with nothing typed leaves a hand-edited field alone, and Cancel changes neither the field
    // nor Value.
    form->Resultat->setText("typed here");
    calculate("", kOk);
    EXPECT_EQ(form->Resultat->text(), "typed here");
    calculate("99", kCancel);
    EXPECT_EQ(form->Resultat->text(), "typed here");
    EXPECT_EQ(form->RxCalculator1.Value, 7);
}

// The first keys typed must not land in the stored result.
TEST_F(TForm11Test, OpensWithTheFocusOnQuitter) {
    open();
    QApplication::setActiveWindow(form.get());
    // Focus starts on Quitter, so a typed letter goes to the button and the field stays 0.
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
    EXPECT_EQ(form->Resultat->text(), "0");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TForm11Test, QuitterClosesTheWindow) {
    open();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TForm11Test, RestartKeepsTheResultAndTheValueButNotTheMemory) {
    services.decimal = ".";
    open();
    calculate(QStringLiteral("2.5") + QChar(27) + "1234.5", kOk);  // Escape clears 2.5
    form->RxCalculator1.MemoryValue = 9;                           // as a memory store would
    form->Resultat->setText("vu 1234.50");
    form->close();
    // On close, the form saves a [TForm11] section holding the field text as shown and Value as
    // 1234.5.
    const QString ini = settingsText(services.iniPath);
    const QRegularExpression section(
        "\\[TForm11\\]\r?\n(.*\r?\n)*Resultat_Text=vu 1234\\.50\r?\n"
        "RxCalculator1_Value=1234\\.5\r?\n");
    EXPECT_TRUE(section.match(ini).hasMatch()) << ini.toStdString();
    form->destroyForm();

    // After a restart with ',' as the decimal, the saved 1234.5 is read back and shown as 1234,5.
    // Memory starts at 0 with no mark.
    services.decimal = ",";
    form = std::make_unique<TForm11>(services);
    form->create();
    open();
    EXPECT_EQ(form->Resultat->text(), "vu 1234.50");
    EXPECT_EQ(form->RxCalculator1.Value, 1234.5);
    EXPECT_EQ(form->RxCalculator1.MemoryValue, 0);
    QString mark = "?";
    onNextModal([&](QWidget*) {
        TCalculatorForm* dialog = form->RxCalculator1.dialog();
        mark = dialog->Keypad->memoryLabel()->text();
        EXPECT_EQ(dialog->DisplayLabel->text(), "1234,5");
        QTest::mouseClick(dialog->Keypad->button(kCancel), Qt::LeftButton);
    });
    form->SpeedButton1Click();
    EXPECT_EQ(mark, "");
    EXPECT_TRUE(services.errors.empty());
}

}  // namespace

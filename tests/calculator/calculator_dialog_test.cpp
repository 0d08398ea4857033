/*
 * Drives the calculator form and the TCalculator component through Qt events: layout, typed and
 * coded keys, clipboard, errors, and the modal run that carries Value and MemoryValue back only on
 * OK. FakeServices supplies the decimal separator, clipboard, beeps, error boxes and tick count
 * the form reads. run() registers an action with onNextModal that works on the open dialog and
 * must close it, since RunCalculator returns only then.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "calculator/ui/calc_keypad.h"
#include "calculator/ui/tcalcbutton.h"
#include "calculator/ui/tcalculator.h"
#include "calculator/ui/tcalculatorform.h"
#include "fake_services.h"
#include "modal_helper.h"

namespace {

// Characters as the keyboard sends them, one key each.
void typeKeys(QWidget* widget, const QString& text) {
    // Each character goes as a KeyPress with Key_unknown and the character as text, so the form
    // must act on the event text, not the key code; sendEvent delivers it at once.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
    }
}

// For keys whose code matters, such as Return, Escape, Backspace and shortcuts; the text stays
// empty unless given.
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
}

QString display(TCalculatorForm& form) {
    return form.DisplayLabel->text();
}

class CalculatorDialogTest : public ::testing::Test {
  protected:
    CalculatorDialogTest() { services.tickStep = 5; }

    // The dialog as the component opens it; `action` works on it and must
    // close it.
    bool run(const std::function<void(TCalculatorForm&)>& action) {
        // The action runs once the modal dialog is up; an ASSERT failure here only leaves the
        // lambda, so the action is skipped when no dialog exists.
        onNextModal([this, action](QWidget*) {
            ASSERT_NE(calculatorComponent.dialog(), nullptr);
            action(*calculatorComponent.dialog());
            // Handles events the action queued before the modal run goes on.
            QCoreApplication::processEvents();
        });
        // True after OK, false after Cancel or the close box, as the tests below expect.
        return calculatorComponent.RunCalculator();
    }
    void click(TCalculatorForm& form, int kind) {
        // A real mouse click, so the button's own click handling runs rather than a direct call.
        QTest::mouseClick(form.Keypad->button(kind), Qt::LeftButton);
    }

    FakeServices services;
    TCalculator calculatorComponent{services, nullptr};
    int changes = 0;
};

// Button kinds used by number; 25 is memory recall, 23 and 26 the MP and MC buttons.
constexpr int kOk = 27;
constexpr int kCancel = 28;
constexpr int kMemoryStore = 24;

TEST_F(CalculatorDialogTest, LooksAsDesigned) {
    TCalculatorForm form(services);
    EXPECT_EQ(form.windowTitle(), "Calculator");
    // Buttons are raised while Ctl3D is on; ComponentPropertiesReachTheDialog sees them flat once
    // it is off.
    EXPECT_FALSE(form.Keypad->button(1)->isFlat());
    // The outer panel and the display box both with a lowered bevel.
    for (const QFrame* lowered : {form.OuterPanel, form.DisplayBox}) {
        EXPECT_EQ(lowered->frameShape(), QFrame::Panel);
        EXPECT_EQ(lowered->frameShadow(), QFrame::Sunken);
    }
    EXPECT_EQ(form.size(), QSize(242, 159));
    // Equal minimum and maximum sizes keep the dialog from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(display(form), "0");
    EXPECT_EQ(form.DisplayBox->geometry(), QRect(6, 6, 230, 23));
    EXPECT_EQ(form.DisplayLabel->size(), QSize(217, 15));
    EXPECT_TRUE(form.DisplayLabel->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(form.Keypad->size(), QSize(240, 129));
    // The keypad sits flush with the bottom of the outer panel's content area.
    EXPECT_EQ(form.Keypad->geometry().bottom(), form.OuterPanel->contentsRect().bottom());
    EXPECT_EQ(form.Keypad->memoryBox()->geometry(), QRect(6, 7, 34, 20));
    EXPECT_FALSE(form.Keypad->memoryLabel()->font().bold());
    EXPECT_TRUE(form.Keypad->font().bold());

    // Operators and '=' are purple, functions and memory keys navy, backspace and clear maroon;
    // the rest keep the palette's button text colour.
    const QColor purple(128, 0, 128), navy(0, 0, 128), maroon(128, 0, 0);
    const struct {
        int kind;
        const char* caption;  // "" for a picture
        // Index of the drawn picture, -1 when the button has a text caption.
        int picture;
        QRect geometry;
        QColor colour;  // invalid: the button text colour
    } buttons[] = {
        {1, "0", -1, {47, 104, 36, 22}, {}},       {10, "9", -1, {123, 32, 36, 22}, {}},
        {11, "", 2, {85, 104, 36, 22}, {}},        {12, ",", -1, {123, 104, 36, 22}, {}},
        {13, "/", -1, {161, 32, 36, 22}, purple},  {14, "", 3, {161, 56, 36, 22}, purple},
        {15, "", 4, {161, 80, 36, 22}, purple},    {16, "", 5, {161, 104, 36, 22}, purple},
        {17, "sqrt", -1, {199, 32, 36, 22}, navy}, {18, "%", -1, {199, 56, 36, 22}, navy},
        {19, "1/x", -1, {199, 80, 36, 22}, navy},  {20, "=", -1, {199, 104, 36, 22}, purple},
        {21, "<-", -1, {145, 6, 44, 22}, maroon},  {22, "C", -1, {191, 6, 44, 22}, maroon},
        {23, "MP", -1, {5, 104, 36, 22}, navy},    {26, "MC", -1, {5, 32, 36, 22}, navy},
        {27, "", 1, {47, 6, 36, 22}, {}},          {28, "", 0, {85, 6, 36, 22}, {}},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.kind);
        TCalcButton* button = form.Keypad->button(b.kind);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ButtonKind(), b.kind);
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->picture(), b.picture);
        // An icon exists exactly when a picture index is given.
        EXPECT_EQ(button->icon().isNull(), b.picture < 0);
        EXPECT_EQ(button->geometry(), b.geometry);
        // No button takes focus, so typed keys keep reaching the form.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button->fontColour(),
                  b.colour.isValid() ? b.colour : form.palette().color(QPalette::ButtonText));
    }
    // Backspace answers to '\b'; the MP button has no key character.
    EXPECT_EQ(form.Keypad->button(21)->KeyChar(), '\b');
    EXPECT_EQ(form.Keypad->button(23)->KeyChar(), '\0');
    EXPECT_EQ(form.Copier1->text(), "&Copier\tCtrl+Ins");
    EXPECT_EQ(form.Coller1->text(), "C&oller\tMaj+Ins");
    // The pictures are drawn at any scale.
    const QPixmap big = form.Keypad->button(16)->icon().pixmap(QSize(56, 52));
    EXPECT_EQ(big.size(), QSize(56, 52));
    EXPECT_NE(big.toImage().pixelColor(28, 26), QColor(Qt::transparent));
}

TEST_F(CalculatorDialogTest, TypedKeysFindTheirButtons) {
    // A fresh form for each separator, built after services.decimal is set.
    for (const char* separator : {",", "."}) {
        SCOPED_TRACE(separator);
        services.decimal = separator;
        TCalculatorForm form(services);
        form.show();
        // Both ',' and '.' act as the separator key whatever the regional one; 'R' works as 1/x,
        // '_' negates, '%' takes a percent of the left operand so 200+10% gives 220, and 'c'
        // leaves the error state.
        const struct {
            QString keys;
            QString shown;  // with ","
        } cases[] = {
            {"12+3\r", "15"}, {"1,5*2=", "3"},   {"1.5*2=", "3"},    {"9q", "3"},
            {"4R", "0,25"},   {"2_", "-2"},      {"200+10%", "220"}, {"\x1b", "0"},
            {"123\b", "12"},  {"5/0=", "Error"}, {"5/0=c", "0"},     {"C7-9=", "-2"},
            {"C8/2=", "4"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.keys.toStdString());
            // Escape first clears whatever the previous case left.
            typeKeys(&form, QStringLiteral("\x1b") + c.keys);
            QString expected = c.shown;
            // Expected texts are written with ',' and switched to the separator in use.
            expected.replace(QChar(','), QString::fromLatin1(separator));
            EXPECT_EQ(display(form), expected);
        }
        EXPECT_TRUE(form.isVisible()) << "Enter and Escape do not close the dialog";
    }
}

TEST_F(CalculatorDialogTest, EnterAndEscapeByTheirKeys) {
    TCalculatorForm form(services);
    form.show();
    typeKeys(&form, "2+3");
    // The Return key with no text still acts as '='.
    pressKey(&form, Qt::Key_Return);
    EXPECT_EQ(display(form), "5");
    pressKey(&form, Qt::Key_Escape);
    EXPECT_EQ(display(form), "0");
    typeKeys(&form, "47");
    pressKey(&form, Qt::Key_Backspace);
    EXPECT_EQ(display(form), "4");
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(CalculatorDialogTest, ButtonIsDrawnPressedForTwentyMilliseconds) {
    TCalculatorForm form(services);
    form.show();
    typeKeys(&form, "2+3");
    const std::uint32_t before = services.ticks;
    bool downWhenClicked = false;
    std::uint32_t ticksWhenClicked = 0;
    // OnDisplayChange fires when the result is shown; it records whether the '=' button, kind 20,
    // is drawn down then and how many ticks have passed.
    form.panel().OnDisplayChange = [&] {
        downWhenClicked = form.Keypad->button(20)->isDown();
        ticksWhenClicked = services.ticks;
    };
    // Key_Enter, the keypad Enter, also reaches '='.
    pressKey(&form, Qt::Key_Enter);
    EXPECT_EQ(display(form), "5");
    EXPECT_TRUE(downWhenClicked);
    // Unsigned subtraction still gives the elapsed ticks if the counter wraps.
    EXPECT_GE(ticksWhenClicked - before, 20u);
    EXPECT_FALSE(form.Keypad->button(20)->isDown());
}

TEST_F(CalculatorDialogTest, CopyAndPasteFromKeysAndMenu) {
    TCalculatorForm form(services);
    form.show();
    typeKeys(&form, "42");
    pressKey(&form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(services.clipboard, "42");
    // Blanks around the number and the trailing euro sign are dropped when pasting.
    services.clipboard = QString::fromUtf8(" 12,5 €");
    pressKey(&form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display(form), "12,5");
    services.clipboard = "7";
    // Shift+Insert pastes as well as Ctrl+V.
    pressKey(&form, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(display(form), "7");

    // An empty clipboard disables the paste item each time the menu is about to show.
    services.clipboard.reset();
    emit form.PopupMenu->aboutToShow();
    EXPECT_FALSE(form.Coller1->isEnabled());
    services.clipboard = "3";
    emit form.PopupMenu->aboutToShow();
    EXPECT_TRUE(form.Coller1->isEnabled());
    typeKeys(&form, "5/0=");
    // Copying in the error state puts the shown text "Error" on the clipboard.
    form.Copier1->trigger();
    EXPECT_EQ(services.clipboard, "Error");
    services.clipboard = "8";  // the menu's paste still acts in the error state
    form.Coller1->trigger();
    EXPECT_EQ(display(form), "8");
}

TEST_F(CalculatorDialogTest, OverflowReachesTheErrorBoxAndTheDialogGoesOn) {
    TCalculatorForm form(services);
    form.show();
    // Set on the panel directly and recalled with button 25, so the multiplication by 10
    // overflows.
    form.panel().MemoryValue = 1e308;
    click(form, 25);  // memory recall
    typeKeys(&form, "*10=");
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_EQ(services.errors[0], QString::fromUtf8("Débordement en virgule flottante."));
    // After the error box the display keeps the last entry, 10.
    EXPECT_EQ(display(form), "10");
    typeKeys(&form, "+1=");  // the kept display is the next left operand
    EXPECT_EQ(display(form), "11");
}

TEST_F(CalculatorDialogTest, OpensWithTheValueAndADigitStartsANewNumber) {
    // The component's Value is shown on opening, with the ',' separator the services give.
    calculatorComponent.Value = 12.5;
    calculatorComponent.OnChange = [this] { ++changes; };
    const bool ok = run([this](TCalculatorForm& form) {
        EXPECT_EQ(form.windowTitle(), "Calculator");
        // Centred on the screen, to the pixel that halving an odd size leaves.
        EXPECT_LE(
            (form.frameGeometry().center() - form.screen()->geometry().center()).manhattanLength(),
            2);
        EXPECT_EQ(display(form), "12,5");
        // A digit replaces the opening value instead of extending it.
        typeKeys(&form, "7");
        EXPECT_EQ(display(form), "7");
        click(form, kOk);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(calculatorComponent.Value, 7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(calculatorComponent.dialog(), nullptr);

    // Title, set before the next run, becomes the window title; the opening value is now 7.
    calculatorComponent.Title = "Calculette";
    EXPECT_TRUE(run([this](TCalculatorForm& form) {
        EXPECT_EQ(form.windowTitle(), "Calculette");
        EXPECT_EQ(display(form), "7");
        typeKeys(&form, "+");  // 7 + with nothing after leaves 7
        click(form, kOk);
    }));
    EXPECT_EQ(changes, 1) << "OK on an unchanged number fires nothing";
}

TEST_F(CalculatorDialogTest, CentredOnTheScreenNotOverItsOwner) {
    QWidget owner;
    owner.setGeometry(10, 10, 100, 100);
    owner.show();
    // The owner is small and near the top-left corner, so centring over it would land far from the
    // screen centre.
    TCalculator component(services, &owner);
    QPoint offCentre(-1, -1);
    onNextModal([&](QWidget*) {
        TCalculatorForm& form = *component.dialog();
        offCentre = form.frameGeometry().center() - form.screen()->geometry().center();
        click(form, kCancel);
    });
    component.RunCalculator();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
}

TEST_F(CalculatorDialogTest, CancelAndCloseBoxCarryNothingBack) {
    calculatorComponent.Value = 3;
    calculatorComponent.OnChange = [this] { ++changes; };
    // The cancelled memory store leaves MemoryValue at 0, checked below.
    EXPECT_FALSE(run([this](TCalculatorForm& form) {
        typeKeys(&form, "9");
        click(form, kMemoryStore);
        click(form, kCancel);
    }));
    EXPECT_FALSE(run([](TCalculatorForm& form) {
        typeKeys(&form, "8");
        // Closing the window counts as Cancel.
        form.close();
    }));
    EXPECT_EQ(calculatorComponent.Value, 3);
    EXPECT_EQ(calculatorComponent.MemoryValue, 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(CalculatorDialogTest, MemoryKeptFromOneShowingToTheNextOnOk) {
    run([this](TCalculatorForm& form) {
        typeKeys(&form, "5");
        click(form, kMemoryStore);
        EXPECT_EQ(form.Keypad->memoryLabel()->text(), "M");
        click(form, kOk);
    });
    // OK copied the memory back, and Value became the shown 5 as well.
    EXPECT_EQ(calculatorComponent.MemoryValue, 5);
    run([this](TCalculatorForm& form) {
        EXPECT_EQ(form.Keypad->memoryLabel()->text(), "M");
        EXPECT_EQ(display(form), "5");
        click(form, 25);
        // After memory recall a typed digit extends the recalled number: 5 then 3 gives 53.
        typeKeys(&form, "3");
        EXPECT_EQ(display(form), "53");
        click(form, kCancel);
    });
}

TEST_F(CalculatorDialogTest, OkInTheErrorStateBeepsAndStaysOpen) {
    run([this](TCalculatorForm& form) {
        typeKeys(&form, "5/0=");
        // Division by zero beeps once; OK in the error state beeps again and leaves the dialog
        // open.
        EXPECT_EQ(services.beeps, 1);
        click(form, kOk);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(services.beeps, 2);
        // Escape leaves the error state before Cancel.
        typeKeys(&form, "\x1b");
        click(form, kCancel);
    });
}

TEST_F(CalculatorDialogTest, ComponentPropertiesReachTheDialog) {
    EXPECT_EQ(calculatorComponent.Title, "Calculator");
    EXPECT_EQ(calculatorComponent.Precision, 15);
    EXPECT_TRUE(calculatorComponent.BeepOnError);
    EXPECT_TRUE(calculatorComponent.Ctl3D);
    EXPECT_EQ(calculatorComponent.HelpContext, 0);
    calculatorComponent.Precision = 0;
    calculatorComponent.BeepOnError = false;
    calculatorComponent.HelpContext = 7;
    calculatorComponent.Ctl3D = false;
    std::string keys;
    calculatorComponent.OnCalcKey = [&keys](char& key) { keys += key; };
    int displayChanges = 0;
    calculatorComponent.OnDisplayChange = [&displayChanges] { ++displayChanges; };
    run([&](TCalculatorForm& form) {
        // Precision 0 shows as 2 on the panel, which limits entry to two digits: "123" shows "12".
        EXPECT_EQ(form.panel().Precision, 2);
        // A non-zero HelpContext adds the context help button; Ctl3D off makes buttons flat and
        // drops the frames, while the memory box gets a plain Box.
        EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        EXPECT_TRUE(form.Keypad->button(1)->isFlat());
        EXPECT_EQ(form.DisplayBox->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(form.OuterPanel->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(form.Keypad->memoryBox()->frameShape(), QFrame::Box);
        typeKeys(&form, "123");
        EXPECT_EQ(display(form), "12");
        typeKeys(&form, "q");
        click(form, kCancel);
    });
    // OnCalcKey sees every typed character, even the '3' that was not shown, and 'q' as 'Q'.
    EXPECT_EQ(keys, "123Q");
    // Fired once over four keys, so not every key fires OnDisplayChange.
    EXPECT_EQ(displayChanges, 1);
    EXPECT_EQ(services.beeps, 0);
}

}  // namespace

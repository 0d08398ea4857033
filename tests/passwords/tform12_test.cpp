/*
 * Drives the password generator window through its widgets as a user would: a fixture creates the
 * form against fake services, shows it, types a length, picks a preference, clicks the generate
 * button and reads the result field. Some tests check the layout, the tab order and the settings
 * file written on close. Others check which characters each preference draws from, how typed
 * lengths are read, and how the field fills. With the plain fake clock a password appears at once;
 * TickingServices' advancing tick count makes the form show it one character at a time.
 */
#include "passwords/ui/tform12.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "cipher_module.h"
#include "fake_services.h"
#include "icon_picture.h"
#include "platform/ui/app_icons.h"
#include "platform/ui/radio_group.h"

namespace {

// The three character groups the preferences combine; the first character is only ever a letter,
// or 1 to 9 under digits only, as the cases below expect.
const QString kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const QString kDigits = "0123456789";
const QString kSpecials = "~!@#$%^&*()-_=+[]{};:,.<>/?";

// The settings file's lines, without their line breaks.
QStringList settingsLines(const QString& path) {
    // A missing file gives one marker line, so that later contains() checks for settings lines
    // fail rather than an unopened file going unnoticed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {"<missing>"};
    }
    return QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
}

// Empty text passes any check, which LengthRules relies on: a length of zero or less has an empty
// first character and an allowed set of "".
bool onlyFrom(const QString& text, const QString& allowed) {
    for (const QChar ch : text) {
        if (!allowed.contains(ch)) {
            return false;
        }
    }
    return true;
}

// A clock whose tick counter moves on a frame at every reading.
class TickingServices : public FakeServices {
  public:
    // Each reading returns 16 more than the last, so every look at the clock sees time pass; the
    // fill test counts on this to get one visible step per character.
    std::uint32_t tickCount() override { return ticks += 16; }
};

// Templated on the services so the same helpers serve both the frozen clock and the ticking one.
template <typename Services>
class Generator : public ::testing::Test {
  protected:
    // Only create() here; showing is left to open(), so a test can look at the form before the
    // show reads stored choices (see the restart test).
    Generator() { form->create(); }

    void open() {
        form->show();
        // Runs the events the show leaves pending before the test acts on the form.
        QCoreApplication::processEvents();
    }
    // Length text and preference are both set before the click, since the click reads them at that
    // moment.
    void generate(const QString& length, int preference) {
        form->ComboBox1->setEditText(length);
        form->RadioGroup1->setItemIndex(preference);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }
    QString password() const { return form->Edit1->text(); }

    Services services;
    // services is declared first, so it exists when the form is built from it and is destroyed
    // after the form.
    std::unique_ptr<TForm12> form = std::make_unique<TForm12>(services);
};

using TForm12Test = Generator<FakeServices>;
using TForm12FillTest = Generator<TickingServices>;

TEST_F(TForm12Test, LooksAsDesigned) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Générateur de MDP"));
    EXPECT_EQ(form->size(), QSize(334, 288));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(255, 225, 240));
    for (QWidget* yellow : {static_cast<QWidget*>(form->GroupBox1), (QWidget*)form->Panel1}) {
        EXPECT_EQ(yellow->palette().color(QPalette::Window), QColor(255, 255, 185));
        EXPECT_TRUE(yellow->autoFillBackground());
    }

    EXPECT_EQ(form->GroupBox1->title(), "Mots de passe : ");
    EXPECT_EQ(form->GroupBox1->geometry(), QRect(0, 0, 334, 247));
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 247, 334, 41));
    const struct {
        QWidget* control;
        QWidget* parent;
        QRect geometry;
    } places[] = {
        {form->Button1, form->GroupBox1, {36, 29, 66, 25}},
        {form->Edit1, form->GroupBox1, {36, 63, 265, 21}},
        {form->RadioGroup1, form->GroupBox1, {36, 101, 265, 124}},
        {form->Button3, form->Panel1, {254, 8, 60, 25}},
    };
    for (const auto& p : places) {
        EXPECT_EQ(p.control->parentWidget(), p.parent);
        EXPECT_EQ(p.control->geometry(), p.geometry);
    }
    EXPECT_EQ(form->ComboBox1->pos(), QPoint(106, 33));
    EXPECT_EQ(form->ComboBox1->width(), 49);
    EXPECT_EQ(form->Label1->pos(), QPoint(251, 41));

    EXPECT_EQ(form->Button1->text(), QString::fromUtf8("Générer : "));
    EXPECT_EQ(form->Label1->text(), QString::fromUtf8("Résultat :"));
    EXPECT_EQ(form->Button3->text(), "&Quitter");
    EXPECT_TRUE(form->Edit1->isReadOnly());
    EXPECT_TRUE(form->Edit1->font().bold());
    EXPECT_EQ(form->Edit1->text(), "");

    EXPECT_TRUE(form->ComboBox1->isEditable());
    ASSERT_EQ(form->ComboBox1->count(), 20);
    for (int i = 0; i < 20; ++i) {
        // Item i shows i + 1, so the list runs from 1 to 20.
        EXPECT_EQ(form->ComboBox1->itemText(i), QString::number(i + 1));
    }
    EXPECT_EQ(form->ComboBox1->currentText(), "8");

    EXPECT_EQ(form->RadioGroup1->title(), QString::fromUtf8("Préférences : "));
    const char* items[] = {"Caractères seuls", "Caractères + chiffres",
                           "Caractères, chiffres et caractères spéciaux", "Chiffres seuls"};
    ASSERT_EQ(form->RadioGroup1->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form->RadioGroup1->item(i)->text(), QString::fromUtf8(items[i]));
        EXPECT_EQ(form->RadioGroup1->item(i)->x(), form->RadioGroup1->item(0)->x()) << "one column";
    }
    // The third preference, letters, digits and specials, is the designed default.
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2);
    // An icon of its own, not the program's.
    EXPECT_EQ(iconPicture(form->windowIcon()), iconPicture(iconFor(WindowIcon::Passwords)));
}

TEST_F(TForm12Test, TabGoesThroughButtonLengthFieldPreferenceAndQuit) {
    open();
    // Makes the form the active window so that key clicks and focus changes reach it.
    QApplication::setActiveWindow(form.get());
    form->Button1->setFocus();
    // Into the preference group on its checked item, then out of it.
    const QWidget* order[] = {form->ComboBox1, form->Edit1, form->RadioGroup1->item(2),
                              form->Button3, form->Button1};
    for (const QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focused = QApplication::focusWidget();
        // The parent is accepted so that the editable combo box's inner line edit counts as the
        // combo box, and a radio button as its group.
        EXPECT_TRUE(focused == expected || focused->parentWidget() == expected)
            << "expected " << expected->metaObject()->className() << ", got "
            << focused->metaObject()->className();
    }
}

TEST_F(TForm12Test, EachPreferenceDrawsFromItsCharacters) {
    const struct {
        int preference;
        QString first;
        QString rest;
    } cases[] = {
        {0, kLetters, kLetters},
        {1, kLetters, kLetters + kDigits},
        {2, kLetters, kLetters + kDigits + kSpecials},
        {-1, kLetters, kLetters + kDigits + kSpecials},
        {3, "123456789", kDigits},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preference);
        // The same form is reused for every case; the typed "30" must still be in the box after
        // each press.
        generate("30", c.preference);
        ASSERT_EQ(password().size(), 30);
        EXPECT_TRUE(onlyFrom(password().left(1), c.first)) << password().toStdString();
        EXPECT_TRUE(onlyFrom(password().mid(1), c.rest)) << password().toStdString();
        EXPECT_EQ(form->ComboBox1->currentText(), "30");
    }
}

TEST_F(TForm12Test, LengthRules) {
    const struct {
        const char* typed;
        int preference;
        int length;
        const char* boxAfter;
        QString firstFrom;
    } cases[] = {
        {"8", 2, 8, "8", kLetters},
        {"1", 3, 1, "1", "123456789"},
        {"0", 2, 0, "0", ""},
        {"-5", 2, 0, "-5", ""},
        {"abc", 2, 1, "1", kLetters},
        {"abc", 3, 1, "1", "123456789"},
        {"", 1, 1, "1", kLetters},
        {"2,5", 0, 1, "1", kLetters},
        {"1000", 2, 1000, "1000", kLetters},
        {"5000", 2, 1000, "1000", kLetters},
        {"99999999999", 2, 1, "1", kLetters},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The old text in the field shows that a length of zero or less empties the field rather
        // than leaving it as it was.
        form->Edit1->setText("ancien");
        generate(QString::fromLatin1(c.typed), c.preference);
        EXPECT_EQ(password().size(), c.length);
        EXPECT_EQ(form->ComboBox1->currentText(), c.boxAfter);
        EXPECT_TRUE(onlyFrom(password().left(1), c.firstFrom));
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(services.notices.empty());
        EXPECT_TRUE(services.errors.empty());
    }
    // Typed lengths, including capped and refused ones, only change the edit text, never the
    // items.
    EXPECT_EQ(form->ComboBox1->count(), 20) << "typed lengths never join the list";
}

// Both within the same millisecond of the (frozen) clock; alike by chance
// with probability 1 / (52 x 99^19).
TEST_F(TForm12Test, TwoPressesGiveTwoPasswords) {
    open();
    generate("20", 2);
    const QString first = password();
    generate("20", 2);
    EXPECT_EQ(first.size(), 20);
    EXPECT_NE(password(), first);
}

TEST_F(TForm12Test, LeavesTheCipherGeneratorAlone) {
    // A seed the test chooses; if drawing a password moved this shared generator, the check below
    // would see another value.
    GeneratorSeed = 123456789u;
    open();
    generate("50", 2);
    generate("50", 3);
    EXPECT_EQ(GeneratorSeed, 123456789u);
}

TEST_F(TForm12Test, QuitClosesAndThePasswordStaysUntilTheNextPress) {
    open();
    generate("12", 2);
    const QString made = password();
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    // Quit hides the form with a cancel result; the field is not cleared, so reopening shows the
    // same password.
    EXPECT_EQ(form->modalResult(), Form::mrCancel);
    open();
    EXPECT_EQ(password(), made);
}

TEST_F(TForm12Test, AShortPasswordAppearsAtOnce) {
    open();
    form->Edit1->setText("ancien");
    QStringList shown;
    QObject::connect(form->Edit1, &QLineEdit::textChanged, [&](const QString& t) { shown << t; });
    generate("8", 2);
    // With the frozen clock the field changes exactly twice: emptied, then filled with all 8
    // characters at once.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[1].size(), 8);
}

TEST_F(TForm12FillTest, FieldFillsACharacterAtATimeWhenFramesPass) {
    open();
    form->Edit1->setText("ancien");
    QStringList shown;
    QObject::connect(form->Edit1, &QLineEdit::textChanged, [&](const QString& t) { shown << t; });
    generate("6", 2);
    // Six characters give seven changes, the empty field and then one per character, each a prefix
    // of the final password.
    ASSERT_EQ(shown.size(), 7);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(shown[i], password().left(i));
    }
}

// A press while a password is filling puts a newer one in; the older one
// does not come back over it.
TEST_F(TForm12FillTest, APressWhileFillingWins) {
    open();
    // Queued, so it runs only when events are processed, which must happen during the
    // 200-character fill started below; it switches to digits only and presses again, keeping the
    // typed length of 200.
    QMetaObject::invokeMethod(
        form.get(),
        [this] {
            form->RadioGroup1->setItemIndex(3);
            form->Button1->click();
        },
        Qt::QueuedConnection);
    generate("200", 0);
    EXPECT_EQ(password().size(), 200);
    // Only digits: no letter of the first password, drawn from letters only, may remain once the
    // second press has filled the field.
    EXPECT_TRUE(onlyFrom(password(), kDigits)) << password().toStdString();
}

TEST_F(TForm12Test, FirstUseKeepsTheDesignedChoices) {
    open();
    EXPECT_EQ(form->ComboBox1->currentText(), "8");
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2);
    generate("8", 2);
    form->close();
    const QStringList lines = settingsLines(services.iniPath);
    // The section header comes first and FormVersion=0 follows it directly.
    EXPECT_EQ(lines.value(0), "[TForm12]");
    EXPECT_EQ(lines.value(1), "FormVersion=0");
    EXPECT_TRUE(lines.contains("ComboBox1_Text=8"));
    EXPECT_TRUE(lines.contains("RadioGroup1_ItemIndex=2"));
}

// A stored -1 selects no preference, which draws from the whole table.
TEST_F(TForm12Test, AStoredNoneSelectedPreferenceIsTakenAsItIs) {
    QFile file(services.iniPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written with CRLF line breaks, the form of line the settings file uses.
    file.write("[TForm12]\r\nRadioGroup1_ItemIndex=-1\r\n");
    file.close();
    open();
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
    form->ComboBox1->setEditText("20");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(password().size(), 20);
    EXPECT_TRUE(onlyFrom(password(), kLetters + kDigits + kSpecials));
    form->close();
    EXPECT_TRUE(settingsLines(services.iniPath).contains("RadioGroup1_ItemIndex=-1"));
}

TEST_F(TForm12Test, LengthPreferenceAndPlaceComeBackAfterARestartThePasswordDoesNot) {
    open();
    form->move(123, 145);
    form->ComboBox1->setEditText("15");
    QTest::mouseClick(form->RadioGroup1->item(1), Qt::LeftButton);
    ASSERT_EQ(form->RadioGroup1->ItemIndex(), 1);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QString made = password();
    ASSERT_EQ(made.size(), 15);
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    QCoreApplication::processEvents();
    const QPoint place = form->pos();
    // Destroying the form writes its settings; the lines below check that position, length and
    // preference are stored and the password is not.
    form->destroyForm();

    const QStringList lines = settingsLines(services.iniPath);
    EXPECT_TRUE(lines.contains("ComboBox1_Text=15"));
    EXPECT_TRUE(lines.contains("RadioGroup1_ItemIndex=1"));
    EXPECT_FALSE(lines.filter("NormPos=").isEmpty());
    EXPECT_TRUE(lines.filter(made).isEmpty());

    // A new form on the same services and settings file stands for the next run of the program.
    form = std::make_unique<TForm12>(services);  // the next run
    form->create();
    EXPECT_EQ(form->ComboBox1->currentText(), "8") << "read at the show, not before";
    open();
    EXPECT_EQ(form->ComboBox1->currentText(), "15");
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(form->pos(), place);
    EXPECT_EQ(password(), "");
}

}  // namespace

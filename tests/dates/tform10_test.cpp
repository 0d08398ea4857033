// The date calculator window, driven offscreen as the user drives it.
#include "dates/ui/tform10.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "dates/ui/date_edit.h"
#include "fake_services.h"
#include "icon_picture.h"
#include "platform/ui/app_icons.h"

namespace {

// The text of an empty date field: blanks in the ten digit places around the two slashes, shown on
// screen with underscores.
const QString kEmpty = QStringLiteral("  /  /    ");
// Notice texts compared exactly with what the fake records.
const QString kDateNotice = QStringLiteral("Format date incorrect.");
const QString kShiftNotice = QStringLiteral("Format de date incorrect ou nombre invalide.");

// Each test builds a fresh form on a FakeServices whose recorded notices, errors and beeps, local
// time and settings path the tests read. create() here pairs with destroyForm() in the destructor.
class TForm10Test : public ::testing::Test {
  protected:
    TForm10Test() { form->create(); }
    ~TForm10Test() override { form->destroyForm(); }

    // The window is shown and made active before any focus or click check, so that keyboard focus
    // and mouse clicks reach its widgets.
    void open() {
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }
    // Events are flushed after each step so the form's handlers have run before the next check.
    void focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    void click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Positions are dropped and only the texts remain, in the order they were shown.
    std::vector<QString> noticeTexts() const {
        std::vector<QString> texts;
        for (const RecordedNotice& notice : services.notices) {
            texts.push_back(notice.text);
        }
        return texts;
    }

    FakeServices services;
    // Declared after services, so services is built first and destroyed last, after the destructor
    // has called destroyForm.
    std::unique_ptr<TForm10> form = std::make_unique<TForm10>(services);
};

// One page's controls, in the order of the page's tab chain.
struct PageControls {
    QWidget* sheet;
    QLabel *between, *shift;
    DateEdit *first, *second;
    QPushButton* count;
    QLineEdit* result;
    DateEdit* base;
    QLineEdit* number;
    QPushButton* shiftButton;
    DateEdit* shifted;
    // Null on the days and weeks pages, which have no warning button.
    QPushButton* warning;
};

// Pages in tab order: days, weeks, months, years. The years page is TabSheet5, with MaskEdit17 to
// 20 and Edit9 and Edit10.
std::vector<PageControls> pagesOf(TForm10& f) {
    return {{f.TabSheet1, f.Label1, f.Label2, f.MaskEdit1, f.MaskEdit2, f.Button1, f.Edit1,
             f.MaskEdit3, f.Edit3, f.Button2, f.MaskEdit4, nullptr},
            {f.TabSheet2, f.Label3, f.Label4, f.MaskEdit5, f.MaskEdit6, f.Button4, f.Edit2,
             f.MaskEdit7, f.Edit4, f.Button5, f.MaskEdit8, nullptr},
            {f.TabSheet3, f.Label5, f.Label6, f.MaskEdit9, f.MaskEdit10, f.Button6, f.Edit5,
             f.MaskEdit11, f.Edit6, f.Button7, f.MaskEdit12, f.Button8},
            {f.TabSheet5, f.Label9, f.Label10, f.MaskEdit17, f.MaskEdit18, f.Button10, f.Edit9,
             f.MaskEdit19, f.Edit10, f.Button11, f.MaskEdit20, f.Button9}};
}

TEST_F(TForm10Test, LooksAsDesigned) {
    EXPECT_EQ(form->windowTitle(), "Calculs sur les dates");
    EXPECT_EQ(form->size(), QSize(305, 459));
    // Equal minimum and maximum sizes leave the window at a fixed size.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 418, 305, 41));
    EXPECT_EQ(form->PageControl1->geometry(), QRect(0, 0, 305, 418));
    EXPECT_EQ(form->Button3->text(), "&Quitter");
    EXPECT_EQ(form->Button3->parentWidget(), form->Panel1);
    EXPECT_EQ(form->Button3->geometry(), QRect(125, 8, 63, 25));
    // The days page is the one shown at start.
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    // An icon of its own, not the program's.
    EXPECT_EQ(iconPicture(form->windowIcon()), iconPicture(iconFor(WindowIcon::Dates)));

    // Trailing blanks in some count captions are part of the expected texts.
    const struct {
        const char *caption, *sheet, *between, *shift, *count;
    } texts[] = {
        {"Jours", "TabSheet1", "Nombre de jours entre 2 dates :",
         "Ajouter/soustraire des jours à une date :", "Nombre de jours"},
        {"Semaines", "TabSheet2", "Nombre de semaines entre 2 dates :",
         "Ajouter/soustraire des semaines à une date :", "Nombre de semaines "},
        {"Mois", "TabSheet3", "Nombre de mois entre 2 dates :",
         "Ajouter/soustraire des mois à une date :", "Nombre de mois "},
        {"Années", "TabSheet5", "Nombre d'années entre 2 dates :",
         "Ajouter/soustraire des années à une date :", "Nombre d'années"},
    };
    const std::vector<PageControls> pages = pagesOf(*form);
    // Four pages, in the order of the table above.
    ASSERT_EQ(form->PageControl1->count(), 4);
    for (int i = 0; i < 4; ++i) {
        const PageControls& p = pages[static_cast<std::size_t>(i)];
        SCOPED_TRACE(texts[i].caption);
        EXPECT_EQ(form->PageControl1->tabText(i), QString::fromUtf8(texts[i].caption));
        EXPECT_EQ(form->PageControl1->widget(i), p.sheet);
        EXPECT_EQ(p.sheet->objectName(), texts[i].sheet);
        EXPECT_EQ(p.between->text(), QString::fromUtf8(texts[i].between));
        EXPECT_EQ(p.shift->text(), QString::fromUtf8(texts[i].shift));
        EXPECT_EQ(p.count->text(), QString::fromUtf8(texts[i].count));
        EXPECT_EQ(p.shiftButton->text(), "Nouvelle date");
        EXPECT_TRUE(p.between->font().bold());
        EXPECT_TRUE(p.shift->font().bold());
        EXPECT_EQ(p.between->pos(), QPoint(34, 24));
        EXPECT_EQ(p.shift->pos(), QPoint(34, 215));
        // Each bold label must be at least as wide as its whole text needs.
        for (const QLabel* label : {p.between, p.shift}) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        EXPECT_EQ(p.first->geometry(), QRect(34, 57, 73, 21));
        EXPECT_EQ(p.second->geometry(), QRect(34, 105, 73, 21));
        EXPECT_EQ(p.count->geometry(), QRect(34, 153, 112, 25));
        EXPECT_EQ(p.result->geometry(), QRect(170, 157, 89, 21));
        EXPECT_EQ(p.base->geometry(), QRect(34, 245, 72, 21));
        EXPECT_EQ(p.number->geometry(), QRect(34, 289, 89, 21));
        EXPECT_EQ(p.shiftButton->geometry(), QRect(34, 337, 112, 25));
        EXPECT_EQ(p.shifted->geometry(), QRect(171, 341, 73, 21));
        EXPECT_TRUE(p.result->isReadOnly());
        EXPECT_TRUE(p.result->font().bold());
        EXPECT_TRUE(p.shifted->isReadOnly());
        // The count result is bold and the shifted date is not.
        EXPECT_FALSE(p.shifted->font().bold());
        EXPECT_TRUE(p.number->text().isEmpty());
        // Every date field starts empty, the read-only shifted one included.
        for (DateEdit* date : {p.first, p.second, p.base, p.shifted}) {
            EXPECT_EQ(date->text(), kEmpty);
            EXPECT_EQ(date->displayText(), "__/__/____");
        }
        for (DateEdit* date : {p.first, p.second, p.base}) {
            EXPECT_FALSE(date->isReadOnly());
        }
        if (p.warning != nullptr) {
            EXPECT_EQ(p.warning->text(), "Avertissement");
            EXPECT_EQ(p.warning->geometry(), QRect(170, 121, 89, 21));
        }
        // The tab chain runs through the page in the order of its roles.
        std::vector<QWidget*> chain = {p.first, p.second, p.count,       p.result,
                                       p.base,  p.number, p.shiftButton, p.shifted};
        if (p.warning != nullptr) {
            chain.push_back(p.warning);
        }
        // Each widget's successor in the focus chain must be the next role, so Tab walks the page
        // in that order.
        for (std::size_t k = 1; k < chain.size(); ++k) {
            EXPECT_EQ(chain[k - 1]->nextInFocusChain(), chain[k]) << k;
        }
    }
}

// Counts must be the same whichever date is first. After a count, focus moves to the result with
// its text selected. " 5/ 1/2015" and "05/01/2015" are the same date, giving 0.
TEST_F(TForm10Test, CountsOnEveryPageWhicheverDateComesFirst) {
    open();
    const struct {
        int page;
        const char *first, *second, *result;
    } cases[] = {{0, "01/01/2015", "01/02/2015", "31"}, {0, "01/02/2015", "01/01/2015", "31"},
                 {1, "01/02/2015", "28/02/2015", "3"},  {1, "14/01/2015", "01/01/2015", "1"},
                 {2, "01/02/2015", "28/02/2015", "0"},  {2, "01/01/2015", "01/01/2016", "11"},
                 {3, "01/01/2016", "31/12/2016", "0"},  {3, "01/01/2017", "01/01/2016", "1"},
                 {0, " 5/ 1/2015", "05/01/2015", "0"},  {3, "01/01/0001", "31/12/9999", "9998"}};
    const std::vector<PageControls> pages = pagesOf(*form);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        const PageControls& p = pages[static_cast<std::size_t>(c.page)];
        // The page is switched first so its fields are the ones in view.
        form->PageControl1->setCurrentWidget(p.sheet);
        p.first->setText(c.first);
        p.second->setText(c.second);
        click(p.count);
        EXPECT_EQ(p.result->text(), c.result);
        EXPECT_EQ(QApplication::focusWidget(), p.result);
        EXPECT_EQ(p.result->selectedText(), c.result);
    }
    EXPECT_TRUE(services.notices.empty());
    EXPECT_TRUE(services.errors.empty());
}

// A bad date leaves the last result in place. Each failed count, even with both fields empty,
// gives exactly one notice: four from the loop and one at the end make five.
TEST_F(TForm10Test, ABadDateInACountLeavesTheResult) {
    open();
    form->MaskEdit1->setText("01/01/2015");
    form->MaskEdit2->setText("01/02/2015");
    click(form->Button1);
    ASSERT_EQ(form->Edit1->text(), "31");
    for (const char* second : {"  /  /    ", "31/04/2015", "12/05/    ", "29/02/2015"}) {
        form->MaskEdit2->setText(second);
        click(form->Button1);
        EXPECT_EQ(form->Edit1->text(), "31") << second;
    }
    form->MaskEdit1->setText(kEmpty);
    form->MaskEdit2->setText(kEmpty);
    click(form->Button1);
    EXPECT_EQ(form->Edit1->text(), "31");
    EXPECT_EQ(noticeTexts(), std::vector<QString>(5, kDateNotice));
    // Notices open 40 pixels right of and below the window frame's corner.
    const QPoint corner = form->frameGeometry().topLeft() + QPoint(40, 40);
    for (const RecordedNotice& notice : services.notices) {
        EXPECT_EQ(notice.topLeft, corner);
    }
}

// The number is read as a 32-bit integer, and a leading blank and a plus sign are allowed. $, x
// and 0x start a hex number, so "$1F" is 31 days and moves 1 January to 1 February, "x2" is two
// weeks, and "0xFFFFFFFC" comes out as -4 years.
TEST_F(TForm10Test, ShiftsOnEveryPage) {
    open();
    const struct {
        int page;
        const char *base, *number, *shifted;
    } cases[] = {
        {0, "31/12/2015", "-1", "30/12/2015"},          {0, "31/12/2015", " 10", "10/01/2016"},
        {0, "31/12/2015", "+1", "01/01/2016"},          {0, "01/01/2015", "$1F", "01/02/2015"},
        {0, "01/01/2015", "-2147483648", "00/00/0000"}, {1, "01/01/2015", "x2", "15/01/2015"},
        {1, "01/01/0001", "-1", "00/00/0000"},          {2, "31/01/2015", "1", "28/02/2015"},
        {2, "15/01/2015", "-13", "15/12/2013"},         {3, "29/02/2016", "1", "28/02/2017"},
        {3, "29/02/2016", "0xFFFFFFFC", "29/02/2012"},  {3, "12/05/15", "1", "12/05/2016"},
    };
    const std::vector<PageControls> pages = pagesOf(*form);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " by " + c.number);
        const PageControls& p = pages[static_cast<std::size_t>(c.page)];
        form->PageControl1->setCurrentWidget(p.sheet);
        p.base->setText(c.base);
        p.number->setText(c.number);
        click(p.shiftButton);
        EXPECT_EQ(p.shifted->text(), c.shifted);
        EXPECT_EQ(QApplication::focusWidget(), p.shifted);
        EXPECT_EQ(p.shifted->selectedText(), c.shifted);
    }
    EXPECT_TRUE(services.notices.empty());
    EXPECT_TRUE(services.errors.empty());
}

// Trailing blanks, decimals, exponents, bare signs or prefixes, values outside 32 bits, and
// non-ASCII minus signs, digits or spaces are all refused. Each refusal adds one notice and keeps
// the last shifted date.
TEST_F(TForm10Test, ABadDateOrNumberInAShiftLeavesTheShiftedDate) {
    open();
    form->MaskEdit3->setText("31/12/2015");
    form->Edit3->setText("1");
    click(form->Button2);
    ASSERT_EQ(form->MaskEdit4->text(), "01/01/2016");
    const char* const numbers[] = {
        "1.5",         "10 ",         "",  " ",   "-",       "+-1",    "12a",    "0x", "2147483648",
        "-2147483649", "0x100000000", "$", "1e3", "\u22121", "\uFF11", "1\u00A0"};
    for (const char* number : numbers) {
        form->Edit3->setText(QString::fromUtf8(number));
        click(form->Button2);
        EXPECT_EQ(form->MaskEdit4->text(), "01/01/2016") << '"' << number << '"';
    }
    form->Edit3->setText("1");
    form->MaskEdit3->setText("31/02/2015");
    click(form->Button2);
    EXPECT_EQ(form->MaskEdit4->text(), "01/01/2016");
    // One notice for each refused number, plus one for the impossible base date.
    EXPECT_EQ(noticeTexts(), std::vector<QString>(std::size(numbers) + 1, kShiftNotice));
    EXPECT_TRUE(services.errors.empty());
}

// A shift that leaves the calendar goes to the error box, whose text ends with a period, and not
// to a notice. The shifted date stays as it was and the window stays open.
TEST_F(TForm10Test, AShiftOutOfTheCalendarShowsTheGeneralErrorBox) {
    open();
    const struct {
        QWidget* sheet;
        DateEdit* base;
        QLineEdit* number;
        QPushButton* button;
        DateEdit* shifted;
        const char *date, *count;
    } cases[] = {
        {form->TabSheet5, form->MaskEdit19, form->Edit10, form->Button11, form->MaskEdit20,
         "01/01/9999", "1"},
        {form->TabSheet5, form->MaskEdit19, form->Edit10, form->Button11, form->MaskEdit20,
         "15/06/2015", "-2147483648"},
        {form->TabSheet3, form->MaskEdit11, form->Edit6, form->Button7, form->MaskEdit12,
         "15/12/9999", "1"},
        {form->TabSheet1, form->MaskEdit3, form->Edit3, form->Button2, form->MaskEdit4,
         "31/12/9999", "1"},
        {form->TabSheet2, form->MaskEdit7, form->Edit4, form->Button5, form->MaskEdit8,
         "01/01/2015", "2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " by " + c.count);
        // Cleared each round, so each case must add exactly one error.
        services.errors.clear();
        form->PageControl1->setCurrentWidget(c.sheet);
        // A known date, so the check can see that the field is left unchanged.
        c.shifted->setText("07/07/2007");
        c.base->setText(c.date);
        c.number->setText(c.count);
        click(c.button);
        EXPECT_EQ(services.errors,
                  std::vector<QString>{"Argument incorrect pour l'encodage de date."});
        EXPECT_EQ(c.shifted->text(), "07/07/2007");
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(services.notices.empty());
}

// Button8 shows the months warning and Button9 the years one. Both open 10 pixels from the frame's
// corner, closer than the 40 used for a bad-date notice, and four CR LF breaks make five lines in
// each.
TEST_F(TForm10Test, WarningsShowTheirTextNearTheCorner) {
    open();
    click(form->Button8);
    click(form->Button9);
    ASSERT_EQ(services.notices.size(), 2u);
    const QPoint corner = form->frameGeometry().topLeft() + QPoint(10, 10);
    const QString months = services.notices[0].text;
    const QString years = services.notices[1].text;
    EXPECT_TRUE(months.startsWith("Tous les mois n'ayant pas"));
    EXPECT_TRUE(months.endsWith(QString::fromUtf8("le 1er mars.")));
    EXPECT_TRUE(months.contains(QString::fromUtf8("28\u00A0février")));
    EXPECT_EQ(months.count("\r\n"), 4);
    EXPECT_TRUE(years.startsWith(QString::fromUtf8("Toutes les années")));
    EXPECT_TRUE(years.endsWith(QString::fromUtf8("pour les années bissextiles.")));
    EXPECT_EQ(years.count("\r\n"), 4);
    EXPECT_EQ(services.notices[0].topLeft, corner);
    EXPECT_EQ(services.notices[1].topLeft, corner);
}

// F2 writes the date part of services.local, selected, into an editable date field. The read-only
// shifted field, the number field, and F2 held with Shift, Ctrl or Alt all leave the text as it
// was.
TEST_F(TForm10Test, F2PutsTodayOnlyInAnEditableDateFieldWithoutModifiers) {
    services.local = QDateTime(QDate(2026, 3, 7), QTime(23, 59));
    open();
    for (DateEdit* field : {form->MaskEdit1, form->MaskEdit2, form->MaskEdit3}) {
        focus(field);
        QTest::keyClick(field, Qt::Key_F2);
        EXPECT_EQ(field->text(), "07/03/2026") << field->objectName().toStdString();
        EXPECT_EQ(field->selectedText(), "07/03/2026");
    }
    // The years page is made current first so its field can take focus.
    form->PageControl1->setCurrentWidget(form->TabSheet5);
    focus(form->MaskEdit19);
    QTest::keyClick(form->MaskEdit19, Qt::Key_F2);
    EXPECT_EQ(form->MaskEdit19->text(), "07/03/2026");

    form->PageControl1->setCurrentWidget(form->TabSheet1);
    focus(form->MaskEdit4);
    QTest::keyClick(form->MaskEdit4, Qt::Key_F2);
    EXPECT_EQ(form->MaskEdit4->text(), kEmpty);
    focus(form->Edit3);
    QTest::keyClick(form->Edit3, Qt::Key_F2);
    EXPECT_TRUE(form->Edit3->text().isEmpty());
    form->MaskEdit1->setText(kEmpty);
    focus(form->MaskEdit1);
    for (const Qt::KeyboardModifier held :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(form->MaskEdit1, Qt::Key_F2, held);
        EXPECT_EQ(form->MaskEdit1->text(), kEmpty) << static_cast<int>(held);
    }
    EXPECT_TRUE(services.errors.empty());
}

// Letters are refused, and digits go to the next digit place, skipping the slashes; anything typed
// past the tenth place adds nothing.
TEST_F(TForm10Test, DateFieldTakesDigitsInItsPlaces) {
    open();
    focus(form->MaskEdit1);
    form->MaskEdit1->setCursorPosition(0);
    QTest::keyClicks(form->MaskEdit1, "1a20x5 2015x9");
    EXPECT_EQ(form->MaskEdit1->text(), "12/05/2015");
    EXPECT_EQ(form->MaskEdit1->displayText(), "12/05/2015");
    form->MaskEdit1->setCursorPosition(0);
    // Delete blanks one place without moving the rest: a blank in text(), an underscore on screen.
    QTest::keyClick(form->MaskEdit1, Qt::Key_Delete);
    EXPECT_EQ(form->MaskEdit1->text(), " 2/05/2015");
    EXPECT_EQ(form->MaskEdit1->displayText(), "_2/05/2015");
}

// Escape gives back the text the field held when it took focus, and it does not close the window.
TEST_F(TForm10Test, EscapeGivesBackTheTextOnEntry) {
    form->MaskEdit1->setText("12/05/2015");
    open();
    focus(form->MaskEdit1);
    form->MaskEdit1->setCursorPosition(0);
    QTest::keyClicks(form->MaskEdit1, "3");
    ASSERT_EQ(form->MaskEdit1->text(), "32/05/2015");
    QTest::keyClick(form->MaskEdit1, Qt::Key_Escape);
    EXPECT_EQ(form->MaskEdit1->text(), "12/05/2015");
    EXPECT_TRUE(form->isVisible());

    // Once filled by F2, Escape comes back to that date.
    services.local = QDateTime(QDate(2030, 1, 2), QTime(8, 0));
    // The date F2 writes becomes the text Escape returns to.
    QTest::keyClick(form->MaskEdit1, Qt::Key_F2);
    form->MaskEdit1->setCursorPosition(6);
    QTest::keyClicks(form->MaskEdit1, "19");
    ASSERT_EQ(form->MaskEdit1->text(), "02/01/1930");
    QTest::keyClick(form->MaskEdit1, Qt::Key_Escape);
    EXPECT_EQ(form->MaskEdit1->text(), "02/01/2030");
}

// After a change leaves a year digit blank, Tab is refused. Focus stays, the cursor goes to the
// first blank year digit (index 8 for "12/05/20 5"), and one error box and one beep result.
TEST_F(TForm10Test, AChangedFieldWithoutItsYearIsNotLeft) {
    form->MaskEdit1->setText("12/05/2015");
    form->Edit1->setText("9");
    form->MaskEdit2->setText("01/01/2015");
    open();
    focus(form->MaskEdit1);
    form->MaskEdit1->setCursorPosition(8);
    QTest::keyClick(form->MaskEdit1, Qt::Key_Delete);
    ASSERT_EQ(form->MaskEdit1->text(), "12/05/20 5");

    const QString refusal = QString::fromUtf8(
        "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications.");
    QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->MaskEdit1);
    EXPECT_EQ(form->MaskEdit1->cursorPosition(), 8);
    EXPECT_EQ(services.errors, std::vector<QString>{refusal});
    EXPECT_EQ(services.beeps, 1);

    // A click elsewhere is refused too, and the button it aimed at does nothing.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->MaskEdit1);
    // The count did not run, since Edit1 still holds the value set before opening.
    EXPECT_EQ(form->Edit1->text(), "9");
    EXPECT_EQ(services.errors.size(), 2u);
    EXPECT_TRUE(services.notices.empty());

    // So is a click on another page's tab.
    QTabBar* tabs = form->PageControl1->tabBar();
    // Aims at the months tab, the third one.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QApplication::processEvents();
    // The page stays put, and the refusal adds one more error.
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    EXPECT_EQ(services.errors.size(), 3u);

    // Escape gives the text back; the field can then be left.
    QTest::keyClick(form->MaskEdit1, Qt::Key_Escape);
    EXPECT_EQ(form->MaskEdit1->text(), "12/05/2015");
    QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->MaskEdit2);
    // Leaving after Escape adds no further error.
    EXPECT_EQ(services.errors.size(), 3u);
}

// Every key that leaves the field or turns the page gets the same refusal;
// closing the window still closes it.
TEST_F(TForm10Test, EveryKeyThatLeavesAChangedFieldWithoutItsYearIsRefused) {
    struct Leaving {
        Qt::Key key;
        Qt::KeyboardModifiers held;
    };
    // Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab in both key forms, plus Ctrl+PageDown and
    // Ctrl+PageUp, cover both moving focus and turning the page.
    const Leaving keys[] = {{Qt::Key_Tab, Qt::NoModifier},
                            {Qt::Key_Backtab, Qt::ShiftModifier},
                            {Qt::Key_Tab, Qt::ControlModifier},
                            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                            {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
                            {Qt::Key_PageDown, Qt::ControlModifier},
                            {Qt::Key_PageUp, Qt::ControlModifier}};
    form->MaskEdit1->setText("12/05/2015");
    open();
    focus(form->MaskEdit1);
    form->MaskEdit1->setCursorPosition(8);
    QTest::keyClick(form->MaskEdit1, Qt::Key_Delete);
    ASSERT_EQ(form->MaskEdit1->text(), "12/05/20 5");
    std::size_t refusals = 0;
    for (const Leaving& leaving : keys) {
        const QString name = QKeySequence(leaving.key | leaving.held).toString();
        // Each key goes to whatever holds focus, so if focus had slipped away, later keys would
        // test another widget.
        QTest::keyClick(QApplication::focusWidget(), leaving.key, leaving.held);
        QApplication::processEvents();
        EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1) << name.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), form->MaskEdit1) << name.toStdString();
        // Exactly one more error per key, with neither the page nor the focus moving.
        EXPECT_EQ(services.errors.size(), ++refusals) << name.toStdString();
    }
    // One beep for each refused key.
    EXPECT_EQ(services.beeps, static_cast<int>(refusals));
    EXPECT_EQ(form->MaskEdit1->text(), "12/05/20 5");

    form->close();  // the close box
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    // Closing added no error box.
    EXPECT_EQ(services.errors.size(), refusals);
}

// A field left as it was on entry may be left even while its year is blank.
TEST_F(TForm10Test, AnUnchangedFieldWithoutAYearCanBeLeft) {
    open();
    focus(form->MaskEdit1);
    QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->MaskEdit2);
    EXPECT_TRUE(services.errors.empty());
    EXPECT_EQ(services.beeps, 0);
}

// Return and Escape in a plain number field neither press a button nor close the window; Quit does
// close it.
TEST_F(TForm10Test, EnterAndEscapePressNothingAndQuitCloses) {
    open();
    focus(form->Edit3);
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    QTest::keyClick(form->Edit3, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(services.notices.empty());
    click(form->Button3);
    EXPECT_FALSE(form->isVisible());
}

// Every stored field with a text of its own, and the page left active.
void fillEveryField(TForm10& f) {
    // The eight number fields get 11, 22 and so on up to 88, so Edit10, the last one, gets 88.
    int n = 0;
    for (QLineEdit* edit :
         {f.Edit1, f.Edit3, f.Edit2, f.Edit4, f.Edit5, f.Edit6, f.Edit9, f.Edit10}) {
        edit->setText(QString::number(++n * 11));
    }
    const std::vector<DateEdit*> dates = {f.MaskEdit1,  f.MaskEdit2,  f.MaskEdit3,  f.MaskEdit4,
                                          f.MaskEdit5,  f.MaskEdit6,  f.MaskEdit7,  f.MaskEdit8,
                                          f.MaskEdit9,  f.MaskEdit10, f.MaskEdit11, f.MaskEdit12,
                                          f.MaskEdit17, f.MaskEdit18, f.MaskEdit19, f.MaskEdit20};
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // Date i gets day i + 10 and year 20 followed by i + 10, running from 10/03/2010 to
        // 25/03/2025; MaskEdit10, the tenth, gets 19/03/2019.
        dates[i]->setText(QStringLiteral("%1/03/20%2").arg(i + 10).arg(i + 10));
    }
    // Three fields then get a leading blank, an empty mask and blank year digits, texts a restart
    // must keep as they are.
    f.MaskEdit1->setText(" 5/ 1/2015");
    f.MaskEdit2->setText(kEmpty);
    f.MaskEdit9->setText("12/05/20  ");
    f.PageControl1->setCurrentWidget(f.TabSheet3);
}

QStringList fieldTexts(TForm10& f) {
    QStringList texts;
    // Every line-edit child found under the form, keyed by object name and read through its text
    // property.
    for (QLineEdit* edit : f.findChildren<QLineEdit*>()) {
        texts << edit->objectName() + "=" + edit->property("text").toString();
    }
    return texts;
}

TEST_F(TForm10Test, ARestartKeepsEveryFieldAndThePage) {
    open();
    fillEveryField(*form);
    const QStringList before = fieldTexts(*form);
    // Quit stores the fields; destroyForm then tears the form down before a new one reads them
    // back.
    click(form->Button3);
    form->destroyForm();

    // The new form is built on the same services and so on the same settings file; assigning it
    // frees the old object.
    form = std::make_unique<TForm10>(services);
    form->create();
    open();
    EXPECT_EQ(fieldTexts(*form), before);
    EXPECT_EQ(form->MaskEdit1->text(), " 5/ 1/2015");
    EXPECT_EQ(form->MaskEdit2->text(), kEmpty);
    // A date still missing year digits comes back exactly as it was saved.
    EXPECT_EQ(form->MaskEdit9->text(), "12/05/20  ");
    EXPECT_EQ(form->Edit10->text(), "88");
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet3);
    EXPECT_TRUE(services.errors.empty());
}

// Quit writes the [TForm10] section with each page's fields in turn and the active page after the
// first page's fields. A date is written with its outer blanks trimmed, as "5/ 1/2015".
TEST_F(TForm10Test, TheSettingsSectionKeepsTheFieldsInTheirOrder) {
    open();
    fillEveryField(*form);
    click(form->Button3);
    QFile file(services.iniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splits on either line ending.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"));
    QStringList keys;
    bool inSection = false;
    for (const QString& line : lines) {
        if (line.startsWith('[')) {
            // Each section header switches collecting on or off, so only lines under [TForm10]
            // count.
            inSection = line == "[TForm10]";
        } else if (inSection && (line.contains("_Text=") || line.contains("_ActivePage="))) {
            // The key is the part before the first '='.
            keys << line.section('=', 0, 0);
        }
    }
    const QStringList expected = {"Edit1_Text",
                                  "MaskEdit1_Text",
                                  "MaskEdit2_Text",
                                  "MaskEdit3_Text",
                                  "MaskEdit4_Text",
                                  "Edit3_Text",
                                  "PageControl1_ActivePage",
                                  "MaskEdit5_Text",
                                  "MaskEdit6_Text",
                                  "MaskEdit7_Text",
                                  "MaskEdit8_Text",
                                  "Edit2_Text",
                                  "Edit4_Text",
                                  "MaskEdit9_Text",
                                  "MaskEdit10_Text",
                                  "MaskEdit11_Text",
                                  "MaskEdit12_Text",
                                  "Edit5_Text",
                                  "Edit6_Text",
                                  "MaskEdit17_Text",
                                  "MaskEdit18_Text",
                                  "MaskEdit19_Text",
                                  "MaskEdit20_Text",
                                  "Edit9_Text",
                                  "Edit10_Text"};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(lines.contains("PageControl1_ActivePage=TabSheet3"));
    EXPECT_TRUE(lines.contains("MaskEdit1_Text=5/ 1/2015"));
    EXPECT_TRUE(lines.contains("MaskEdit10_Text=19/03/2019"));
}

}  // namespace

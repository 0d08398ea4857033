// The radio group as the keyboard meets it: Tab, forwards or backwards,
// enters the group on its checked button.
#include "platform/ui/radio_group.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "fake_services.h"

namespace {

class RadioGroupTest : public ::testing::Test {
  protected:
    RadioGroupTest() {
        before->setGeometry(0, 0, 80, 25);
        group->setGeometry(0, 30, 300, 40);
        after->setGeometry(0, 80, 80, 25);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // The widget that has the focus after `key` is pressed on `from`.
    QWidget* tabFrom(QWidget* from, Qt::Key key) {
        from->setFocus();
        QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return QApplication::focusWidget();
    }

    FakeServices services;  // the application
    QWidget window;
    QPushButton* before = new QPushButton("avant", &window);
    RadioGroup* group = new RadioGroup(
        "Version", {"Version 450", "Versions 470 à 472 ", "Version 475 et 480"}, 3, &window);
    QPushButton* after = new QPushButton("après", &window);
};

TEST_F(RadioGroupTest, TabInEitherDirectionLandsOnTheCheckedButton) {
    const struct {
        int checked;
        int landsOn;
    } cases[] = {{2, 2}, {1, 1}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        group->setItemIndex(c.checked);  // as a stored choice is restored
        EXPECT_EQ(tabFrom(before, Qt::Key_Tab), group->item(c.landsOn)) << c.checked;
        EXPECT_EQ(tabFrom(after, Qt::Key_Backtab), group->item(c.landsOn)) << c.checked;
        EXPECT_EQ(group->ItemIndex(), c.checked) << "entering the group changes nothing";
    }
}

TEST_F(RadioGroupTest, AChoiceMadeWithTheArrowsIsWhereTabComesBack) {
    group->setItemIndex(0);
    ASSERT_EQ(tabFrom(before, Qt::Key_Tab), group->item(0));
    QTest::keyClick(group->item(0), Qt::Key_Right);
    ASSERT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(tabFrom(group->item(1), Qt::Key_Tab), after);
    EXPECT_EQ(tabFrom(before, Qt::Key_Tab), group->item(1));
}

}  // namespace

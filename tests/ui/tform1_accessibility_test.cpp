// The main window as a screen reader sees it.
#include <QAccessible>
#include <QCheckBox>

#include "tform1_fixture.h"

namespace {

class AccessibilityTest : public TForm1Test {};

// Every object the window offers, depth first.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& all) {
    all.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            collect(child, all);
        }
    }
}

TEST_F(AccessibilityTest, AWindowFrameWithANamedTextAreaAndNothingHidden) {
    start();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    std::vector<QAccessibleInterface*> all;
    collect(window, all);
    bool textArea = false;
    for (QAccessibleInterface* node : all) {
        // CheckBox1 must not be exposed at all, whether as its object or under its name. `mo` must
        // be the window's first child, with a name a screen reader can announce.
        EXPECT_NE(node->object(), form->CheckBox1);
        EXPECT_NE(node->text(QAccessible::Name), "CheckBox1");
        EXPECT_FALSE(node->state().invisible) << node->text(QAccessible::Name).toStdString();
        if (node->object() == form->mo) {
            textArea = true;
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
            EXPECT_EQ(window->indexOfChild(node), 0);
        }
    }
    EXPECT_TRUE(textArea);
}

}  // namespace

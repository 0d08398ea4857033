// The font dialog driven through its real widgets: the keys that close it and
// the style it shows.
#include "platform/ui/font_dialog.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "modal_helper.h"
#include "test_application.h"

namespace {

// Runs the dialog on `initial`; `act` works on the open dialog and its
// embedded chooser and must close it.
std::optional<FontSpec> runDialog(const FontSpec& initial,
                                  const std::function<void(QDialog&, QFontDialog&)>& act) {
    // The handler is set before runFontDialog is called, since that call returns only once the
    // dialog has closed; a failed assertion inside the handler leaves only the handler.
    onNextModal([act](QWidget* modal) {
        auto* host = qobject_cast<QDialog*>(modal);
        ASSERT_NE(host, nullptr);
        // The modal window is a plain dialog hosting the font chooser as a child, which is why
        // both are looked up.
        auto* chooser = host->findChild<QFontDialog*>();
        ASSERT_NE(chooser, nullptr);
        act(*host, *chooser);
    });
    return runFontDialog(nullptr, initial);
}

// The size field is told apart from the other line edits by its integer validator; the first match
// is returned, or nullptr if no edit has one.
QLineEdit* sizeField(QFontDialog& chooser) {
    for (QLineEdit* edit : chooser.findChildren<QLineEdit*>()) {
        if (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr) {
            return edit;
        }
    }
    return nullptr;
}

// Every place of the dialog a key can be typed in: the size field, each
// list of the chooser, the colour button.
std::vector<QWidget*> keyTargets(QDialog& host, QFontDialog& chooser) {
    // The size field comes first, so target 0 is always it; then come the chooser's lists, then
    // the buttons directly on the host, which the test's last check expects to include the colour
    // button.
    std::vector<QWidget*> targets{sizeField(chooser)};
    for (QListView* list : chooser.findChildren<QListView*>()) {
        targets.push_back(list);
    }
    for (QPushButton* button : host.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        targets.push_back(button);
    }
    return targets;
}

// One key to try; accepts says whether it should close the dialog with a result.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool accepts;
};

class FontDialogTest : public ::testing::Test {
  protected:
    FontDialogTest() { testApplication(); }
};

}  // namespace

TEST_F(FontDialogTest, EnterActsAsOkAndEscapeAsCancelWhereverTheyAreTyped) {
    const KeyCase keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier, true},
                            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
                            {"Escape", Qt::Key_Escape, Qt::NoModifier, false}};
    FontSpec initial;
    // Starting at 14 makes the 20 typed later show up in the result.
    initial.setSize(14);
    std::size_t targetCount = 0;
    // The number of targets is known only once a dialog has opened, so target 0 always runs and
    // each later run's count decides whether to go on.
    for (std::size_t target = 0; target == 0 || target < targetCount; ++target) {
        for (const KeyCase& key : keys) {
            // Shared so the widget's class name, set inside the dialog, is still there for the
            // trace afterwards.
            auto where = std::make_shared<QString>();
            const std::optional<FontSpec> chosen =
                runDialog(initial, [&, where](QDialog& host, QFontDialog& chooser) {
                    // The size is typed before the key, so an accepting key must carry 20 into the
                    // result even when pressed in another field.
                    sizeField(chooser)->setText(QStringLiteral("20"));
                    const std::vector<QWidget*> targets = keyTargets(host, chooser);
                    targetCount = targets.size();
                    ASSERT_LT(target, targets.size());
                    QWidget* widget = targets[target];
                    ASSERT_NE(widget, nullptr);
                    *where = QString::fromLatin1(widget->metaObject()->className());
                    widget->setFocus();
                    QTest::keyClick(widget, key.key, key.modifiers);
                    EXPECT_FALSE(host.isVisible()) << "the whole dialog closes";
                    // The host must close as a whole, rather than only the embedded chooser
                    // hiding.
                    EXPECT_FALSE(chooser.isHidden()) << "the chooser never hides alone";
                });
            SCOPED_TRACE(::testing::Message() << key.name << " in " << where->toStdString());
            EXPECT_EQ(chosen.has_value(), key.accepts);
            if (chosen.has_value()) {
                EXPECT_EQ(chosen->size(), 20) << "the size typed is kept";
            }
        }
    }
    // Fewer targets would mean a widget was not found and the keys were not tried everywhere.
    EXPECT_GE(targetCount, 5U) << "the size field, three lists and the colour button";
}

TEST_F(FontDialogTest, ShowsTheInstalledStyleTheTextIsDrawnWith) {
    struct StyleCase {
        bool bold;
        bool italic;
        QStringList names;  // as families commonly install them
    };
    // One matching style name is enough, since families name the same face differently.
    const StyleCase cases[] = {
        {false, false, {"Book", "Regular"}},
        {true, false, {"Bold"}},
        {false, true, {"Oblique", "Italic"}},
        {true, true, {"Bold Oblique", "Bold Italic"}},
    };
    for (const StyleCase& style : cases) {
        FontSpec initial;
        initial.bold = style.bold;
        initial.italic = style.italic;
        // Every line edit's text is gathered, the style field among them, then the dialog is
        // cancelled.
        auto shown = std::make_shared<QStringList>();
        runDialog(initial, [shown](QDialog& host, QFontDialog& chooser) {
            for (QLineEdit* edit : chooser.findChildren<QLineEdit*>()) {
                shown->append(edit->text());
            }
            host.reject();
        });
        SCOPED_TRACE(shown->join(QStringLiteral(" | ")).toStdString());
        EXPECT_TRUE(std::any_of(style.names.begin(), style.names.end(),
                                [&](const QString& name) { return shown->contains(name); }))
            << "bold " << style.bold << ", italic " << style.italic;
        // A light face must not be shown for any of these styles.
        EXPECT_FALSE(shown->contains(QStringLiteral("ExtraLight")));
    }
}

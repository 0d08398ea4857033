// Every window as a screen reader walks it: from the program's root, only
// the windows on screen; in each, every control that takes the focus has a
// name, no name ends in a blank or a colon, nothing hidden is offered, and
// whichever control has the focus is the one object that says so.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <vector>

#include "calculator/ui/tcalculatorform.h"
#include "calculator/ui/tform11.h"
#include "cipher/ui/password_edit.h"
#include "cipher/ui/tform2.h"
#include "dates/ui/date_edit.h"
#include "dates/ui/tform10.h"
#include "editor/ui/find_dialog.h"
#include "editor/ui/replace_dialog.h"
#include "passwords/ui/tform12.h"
#include "platform/ui/radio_group.h"
#include "tform1_fixture.h"

namespace {

// What one walk of the tree found.
struct Walk {
    // One message per broken rule, each ending in the node's description; walk only collects them,
    // and the caller decides how to report them.
    std::vector<std::string> faults;
    // Each object whose node reported the focused state. A correct tree yields exactly one entry,
    // and that entry is the control just given the focus.
    std::vector<QObject*> focused;
    // The object of every node visited, in depth-first order, with null for items that have no
    // QObject; it is used to check that a focused control is reachable from the root at all.
    std::vector<QObject*> objects;
};

// Builds a label such as `QLineEdit Edit1 "Résultat"` from the class, the object name and the
// accessible name; an item without a QObject shows "?" in place of the first two.
std::string describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    return (object != nullptr ? std::string(object->metaObject()->className()) + " " +
                                    object->objectName().toStdString()
                              : std::string("?")) +
           " \"" + node->text(QAccessible::Name).toStdString() + "\"";
}

// Depth-first walk that applies three rules to each node, records its object and focus, then
// descends into every child the node returns; a null child is skipped, not walked.
void walk(QAccessibleInterface* node, Walk& found) {
    const QString name = node->text(QAccessible::Name);
    const QAccessible::State state = node->state();
    found.objects.push_back(node->object());
    if (state.invisible) {
        found.faults.push_back("hidden but offered: " + describe(node));
    }
    // Only focusable nodes must be named, so a label with an empty name passes.
    if (state.focusable && name.isEmpty()) {
        found.faults.push_back("takes the focus without a name: " + describe(node));
    }
    // "Résultat :" and "Résultat " both fail here, while "Résultat" passes.
    if (name.endsWith(' ') || name.endsWith(':')) {
        found.faults.push_back("name ends in a blank or a colon: " + describe(node));
    }
    // Items without an object of their own (a tab bar's tabs) are parts of
    // their control, which answers for the focus.
    if (state.focused && node->object() != nullptr) {
        found.focused.push_back(node->object());
    }
    // Children are visited in index order, so faults and objects come out in tree order.
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            walk(child, found);
        }
    }
}

// Starts at the application's root rather than at one window, so a focus flag left in another
// window also shows up as a second focused object.
Walk walkProgram() {
    Walk found;
    walk(QAccessible::queryAccessibleInterface(qApp), found);
    return found;
}

// The windows the program's root offers.
std::vector<QObject*> offeredWindows() {
    // Gives one entry per child of the root, in the root's order, each being that child's QObject.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    std::vector<QObject*> windows;
    for (int i = 0; i < root->childCount(); ++i) {
        windows.push_back(root->child(i)->object());
    }
    return windows;
}

bool contains(const std::vector<QObject*>& objects, const QObject* object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Builds the main window, then four tool windows parented to it; TForm2 is also given the main
// window's text area.
class ScreenReaderTest : public TForm1Test {
  protected:
    void SetUp() override {
        // start() must come first, because the tool windows are built from form and form->mo.
        start();
        form2 = std::make_unique<TForm2>(services, *form->mo, form.get());
        form11 = std::make_unique<TForm11>(services, form.get());
        form10 = std::make_unique<TForm10>(services, form.get());
        form12 = std::make_unique<TForm12>(services, form.get());
        // Each tool is created once here and destroyed in TearDown, both times in the order
        // tools() gives.
        for (Form* tool : tools()) {
            tool->create();
        }
    }
    void TearDown() override {
        for (Form* tool : tools()) {
            tool->destroyForm();
        }
    }
    // The calculator and the two search dialogs are not in this list; the tests that need them
    // build or open them themselves.
    std::vector<Form*> tools() const {
        return {form2.get(), form11.get(), form10.get(), form12.get()};
    }

    // The window shown and active, then each of its controls that Tab
    // reaches given the focus in turn, the whole program walked each time.
    void walkWithEachFocus(QWidget& window) {
        // Activating the window and flushing events settles its initial focus before the first
        // walk.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        // This first walk, with the window's own starting focus, checks only the naming and
        // visibility rules; the focus count is checked per control below.
        Walk shown = walkProgram();
        for (const std::string& fault : shown.faults) {
            ADD_FAILURE() << window.windowTitle().toStdString() << ": " << fault;
        }
        // findChildren searches recursively, so controls inside group boxes and tab pages are
        // included; the window() test drops those that belong to another top-level window.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // Skips what Tab cannot reach: hidden or disabled controls, those without the TabFocus
            // bit, and those with a focus proxy, since they hand the focus on.
            if (control->window() != &window || !control->isVisible() || !control->isEnabled() ||
                !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() != nullptr) {
                continue;
            }
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // The whole program is walked again after each focus change, so any stale focus flag
            // anywhere counts against this control.
            const Walk walked = walkProgram();
            const std::string what = window.windowTitle().toStdString() + ", focus in " +
                                     control->metaObject()->className() + " " +
                                     control->accessibleName().toStdString();
            EXPECT_TRUE(contains(walked.objects, control)) << what << ": not offered";
            std::string focused;
            for (QObject* object : walked.focused) {
                focused += std::string(" ") + object->metaObject()->className();
            }
            // An ASSERT here ends only this helper, not the test, and it keeps walked.focused[0]
            // below from being read on an empty list.
            ASSERT_EQ(walked.focused.size(), 1u) << what << ", focused:" << focused;
            EXPECT_EQ(walked.focused[0], control) << what;
        }
    }

    // Owned by the fixture and created in SetUp; each is parented to the main window.
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm11> form11;
    std::unique_ptr<TForm10> form10;
    std::unique_ptr<TForm12> form12;
};

TEST_F(ScreenReaderTest, ClosedWindowsAreNotOffered) {
    for (Form* tool : tools()) {
        // offeredWindows is called again at each check because the root's children change as
        // windows open and close.
        EXPECT_FALSE(contains(offeredWindows(), tool)) << "never shown";
        tool->show();
        QApplication::processEvents();
        EXPECT_TRUE(contains(offeredWindows(), tool));
        tool->close();
        QApplication::processEvents();
        EXPECT_FALSE(contains(offeredWindows(), tool)) << "closed";
        // The main window must stay offered while tools come and go.
        EXPECT_TRUE(contains(offeredWindows(), form.get()));
    }
}

TEST_F(ScreenReaderTest, EveryWindowNamesItsControlsAndHasOneFocusedObject) {
    walkWithEachFocus(*form);
    // The date window is not in this list because its pages are walked one at a time below;
    // controls on a hidden page fail isVisible and would never be reached.
    for (Form* tool : {static_cast<Form*>(form2.get()), static_cast<Form*>(form11.get()),
                       static_cast<Form*>(form12.get())}) {
        tool->show();
        walkWithEachFocus(*tool);
        tool->close();
    }
    form10->show();
    // Showing each page in turn makes that page's controls visible and so reachable by the focus
    // loop.
    for (int page = 0; page < form10->PageControl1->count(); ++page) {
        form10->PageControl1->setCurrentIndex(page);
        walkWithEachFocus(*form10);
    }
    form10->close();
    // The calculator is built locally, parented to the main window, and is gone once the test
    // ends.
    TCalculatorForm calculator(services, form.get());
    calculator.create();
    calculator.show();
    walkWithEachFocus(calculator);
    calculator.close();
    for (QWidget* search :
         {static_cast<QWidget*>(form->FindDialog1), static_cast<QWidget*>(form->ReplaceDialog1)}) {
        // Both dialogs are opened through their common SearchDialog type, walked, then hidden so
        // they do not stay offered during the next walk.
        static_cast<SearchDialog*>(search)->execute();
        walkWithEachFocus(*search);
        search->hide();
    }
}

// The names the issue found missing or alike, each as the label or the
// tooltip beside the control gives it.
TEST_F(ScreenReaderTest, ControlsAreNamedByTheirLabels) {
    // Each tool is shown and closed once, so its names are read from a window that has been on
    // screen but is now closed.
    for (Form* tool : tools()) {
        tool->show();
        tool->close();
    }
    // Each control paired with the exact accessible name expected for it; item(1) is one button
    // within the radio group, checked apart from the group's own name.
    const struct {
        QWidget* control;
        const char* name;
    } cases[] = {
        {form2->MDP, "Mot de passe"},
        {form2->RadioGroup1->item(1), "Versions 470 à 472"},
        {form2->RadioGroup1, "Version de Chiffrement"},
        {form11->SpeedButton1, "Calculette"},
        {form11->Resultat, "Résultat"},
        {form12->Edit1, "Résultat"},
        {form12->GroupBox1, "Mots de passe"},
        {form12->RadioGroup1, "Préférences"},
        {form12->Button1, "Générer"},
        {form10->MaskEdit1, "Première date"},
        {form10->Edit1, "Résultat"},
        {form10->Button4, "Nombre de semaines"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(node, nullptr) << c.name;
        // The expected text is decoded from UTF-8 so that accented names compare character for
        // character.
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
    // The date field's description is checked separately from its name "Première date".
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(form10->MaskEdit1)->text(QAccessible::Description),
        "Nombre de jours entre 2 dates");
}

// The date window's tab bar offers its four page tabs, and pressing one
// shows its page.
TEST_F(ScreenReaderTest, TheDatePagesAreOfferedAsPageTabs) {
    form10->show();
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(form10->PageControl1->tabBar());
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->childCount(); ++i) {
        // Each child of the bar must have the PageTab role before its name is taken.
        ASSERT_EQ(bar->child(i)->role(), QAccessible::PageTab);
        tabs << bar->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(tabs, QStringList({"Jours", "Semaines", "Mois", "Années"}));
    // The third tab, "Mois", is pressed through its action interface, as a screen reader would do
    // it.
    QAccessibleActionInterface* press = bar->child(2)->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form10->PageControl1->currentIndex(), 2);
    // Only the pressed tab reports selected; the first tab loses that state.
    EXPECT_TRUE(bar->child(2)->state().selected);
    EXPECT_FALSE(bar->child(0)->state().selected);
    form10->close();
}

// The caret and the text of a date field are counted in its ten places.
TEST_F(ScreenReaderTest, DateFieldsReportTheCaretWithinTheirText) {
    form10->show();
    QApplication::setActiveWindow(form10.get());
    const struct {
        QString text;
        int caret;
    } cases[] = {{"", 10}, {"", 0}, {"12/05/2015", 10}, {"  /05/2015", 3}, {"12/  /    ", 6}};
    for (const auto& c : cases) {
        form10->MaskEdit1->setText(c.text);
        form10->MaskEdit1->setCursorPosition(c.caret);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(form10->MaskEdit1)->textInterface();
        ASSERT_NE(text, nullptr);
        // An empty field reads as its mask with ten places, two slashes among blanks, not as an
        // empty string.
        const QString expected = c.text.isEmpty() ? QString("  /  /    ") : c.text;
        // The count stays at ten for every case, the empty text included, because the mask's blank
        // places are counted as characters.
        EXPECT_EQ(text->characterCount(), 10) << c.text.toStdString();
        EXPECT_EQ(text->text(0, text->characterCount()), expected);
        // With the empty text and caret 10, the reported caret is 10 and not clamped to the length
        // of the empty string.
        EXPECT_EQ(text->cursorPosition(), c.caret) << c.text.toStdString();
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(form10->MaskEdit1)->text(QAccessible::Value),
            expected);
    }
    form10->close();
}

}  // namespace

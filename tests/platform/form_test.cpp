/*
 * Checks Form's life cycle in the order a desktop program expects: create, show, close queries,
 * hide and destroy, with the hooks interleaved. RecordingHooks and RecordingForm append to one
 * shared log, so each test can compare the exact order of both. Further tests cover modal results
 * with and without a modal loop, the close box, and accept and reject. They also cover exceptions
 * from handlers, which become errors recorded by the fake services, and how KeyPreview hands keys
 * to FormKeyDown.
 */
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_services.h"

namespace {

using Log = std::vector<std::string>;

// Hooks that only log their names into the same log as the form, so their place among the handlers
// shows.
class RecordingHooks : public FormHooks {
  public:
    explicit RecordingHooks(Log& log) : log_(log) {}
    void beforeShow(Form&) override { log_.push_back("hooks.beforeShow"); }
    void afterCloseGranted(Form&) override { log_.push_back("hooks.afterCloseGranted"); }
    void beforeDestroy(Form&) override { log_.push_back("hooks.beforeDestroy"); }

  private:
    Log& log_;
};

// Records its handlers; what they do beyond that is set per test.
class RecordingForm : public Form {
  public:
    RecordingForm(Services& services, Log& log) : Form(services), log_(log) {}

    // The answer that FormCloseQuery gives.
    bool allowClose = true;
    // A modal result set from inside FormShow, while that handler is still running.
    int resultAtShow = mrNone;
    bool failAtShow = false;
    bool failAtCloseQuery = false;
    // Each key FormKeyDown receives, in order.
    std::vector<int> keys;
    std::function<void()> duringKey;  // what else FormKeyDown does

  protected:
    void FormCreate() override { log_.push_back("FormCreate"); }
    void FormShow() override {
        log_.push_back("FormShow");
        if (resultAtShow != mrNone) {
            setModalResult(resultAtShow);
            // Logged after setting the result, to show that the close waits for the handler to
            // return.
            log_.push_back("FormShow returns");
        }
        if (failAtShow) {
            // Thrown after FormShow has logged itself; the error shown gains a final stop.
            throw std::runtime_error("Valeur incorrecte");
        }
    }
    void FormCloseQuery(bool& canClose) override {
        log_.push_back("FormCloseQuery");
        if (failAtCloseQuery) {
            // Thrown before canClose is set, so the outcome rests on how the form treats a failing
            // query.
            throw std::runtime_error("Refus");
        }
        canClose = allowClose;
    }
    void FormHide() override { log_.push_back("FormHide"); }
    void FormDestroy() override { log_.push_back("FormDestroy"); }
    void FormKeyDown(QKeyEvent* event) override {
        keys.push_back(event->key());
        if (duringKey) {
            duringKey();
        }
    }

  private:
    Log& log_;
};

class FormTest : public ::testing::Test {
  protected:
    // The hooks go in before any test step. Members are built in declaration order, so services
    // and log exist before hooks and form take references to them.
    FormTest() { form.setHooks(&hooks); }

    FakeServices services;
    Log log;
    RecordingHooks hooks{log};
    RecordingForm form{services, log};
};

}  // namespace

// A second create or destroyForm logs nothing, and show does not run FormCreate again; each show
// and close pair logs the same five entries.
TEST_F(FormTest, HandlersRunInTheDesktopsOrder) {
    form.create();
    form.create();
    form.show();
    form.close();
    form.show();
    form.close();
    form.destroyForm();
    form.destroyForm();
    EXPECT_EQ(log, (Log{"FormCreate", "hooks.beforeShow", "FormShow", "FormCloseQuery",
                        "hooks.afterCloseGranted", "FormHide", "hooks.beforeShow", "FormShow",
                        "FormCloseQuery", "hooks.afterCloseGranted", "FormHide",
                        "hooks.beforeDestroy", "FormDestroy"}));
}

// Destroying a visible form hides it without a close query.
TEST_F(FormTest, DestroyingAShownWindowHidesItFirst) {
    form.show();
    log.clear();
    form.destroyForm();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(log, (Log{"FormHide", "hooks.beforeDestroy", "FormDestroy"}));
}

// After a refusal, neither afterCloseGranted nor FormHide runs.
TEST_F(FormTest, ARefusedCloseKeepsTheWindowAndSavesNothing) {
    form.show();
    form.allowClose = false;
    log.clear();
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(log, (Log{"FormCloseQuery"}));
}

// An exception from the query counts as a refusal, and its message reaches services.errors with a
// stop added.
TEST_F(FormTest, AFailingCloseQueryRefusesTheCloseAndShowsTheError) {
    form.show();
    form.failAtCloseQuery = true;
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(services.errors, (std::vector<QString>{QStringLiteral("Refus.")}));
}

// The log shows the close sequence starting only after FormShow returns, and ShowModal gives the
// result back.
TEST_F(FormTest, AModalResultClosesOnceTheHandlerReturns) {
    form.resultAtShow = Form::mrOk;
    EXPECT_EQ(form.ShowModal(), Form::mrOk);
    EXPECT_EQ(form.modalResult(), Form::mrOk);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(log, (Log{"hooks.beforeShow", "FormShow", "FormShow returns", "FormCloseQuery",
                        "hooks.afterCloseGranted", "FormHide"}));
}

// Window tests show tool windows without a modal loop; the result closes
// them the same way.
TEST_F(FormTest, AModalResultAlsoClosesAWindowShownWithoutAModalLoop) {
    // Without a modal loop, the close is left to event processing, so it happens in processEvents.
    form.show();
    form.setModalResult(Form::mrOk);
    EXPECT_TRUE(form.isVisible()) << "not before the running handler returns";
    QApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.modalResult(), Form::mrOk);
}

TEST_F(FormTest, TheCloseBoxEndsAModalRunWithCancel) {
    // The zero-delay timer fires inside the modal loop; a close with no result set ends the run
    // with mrCancel.
    QTimer::singleShot(0, &form, [this] { form.close(); });
    EXPECT_EQ(form.ShowModal(), Form::mrCancel);
    EXPECT_EQ(form.modalResult(), Form::mrCancel);
}

// The refused result is reset to mrNone and the window stays; the nested timer then checks that
// and sets 2 with the close allowed, which ends the run.
TEST_F(FormTest, AModalResultWhoseCloseIsRefusedKeepsTheWindowOpen) {
    form.allowClose = false;
    QTimer::singleShot(0, &form, [this] {
        form.setModalResult(Form::mrOk);
        QTimer::singleShot(0, &form, [this] {
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.modalResult(), Form::mrNone);
            form.allowClose = true;
            form.setModalResult(2);
        });
    });
    EXPECT_EQ(form.ShowModal(), 2);
}

// Both go through FormCloseQuery, so neither closes while it refuses; once closing is allowed,
// accept closes with mrOk.
TEST_F(FormTest, AcceptAndRejectAskTheCloseQueryToo) {
    form.allowClose = false;
    form.show();
    form.accept();
    form.reject();
    EXPECT_TRUE(form.isVisible());
    form.allowClose = true;
    form.accept();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), Form::mrOk);
}

TEST_F(FormTest, EscapeAndEnterNeitherCloseNorPress) {
    auto* button = new QPushButton(QStringLiteral("OK"), &form);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    form.show();
    QApplication::setActiveWindow(&form);
    button->setFocus();
    // Each key is sent to the window and to the focused button; none closes the form or clicks the
    // button.
    for (const auto key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&form, key);
        QTest::keyClick(button, key);
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(button, Qt::Key_Space);  // the button's own key still works
    EXPECT_EQ(clicks, 1);
}

// A modeless dialog the form owns keeps its own default button (Enter
// pressing "Suivant" in the find dialog, for one).
TEST_F(FormTest, AChildWindowKeepsItsDefaultButton) {
    auto* dialog = new QDialog(&form);
    auto* next = new QPushButton(QStringLiteral("Suivant"), dialog);
    next->setDefault(true);
    form.show();
    // Showing the form leaves a child dialog's default button as it was.
    EXPECT_TRUE(next->isDefault());
}

// A failing FormShow still leaves the window shown. A stop is added to a message that ends without
// one, while one ending in ! is kept as is.
TEST_F(FormTest, AFailingHandlerIsShownWithItsFinalStopAndTheProgramGoesOn) {
    form.failAtShow = true;
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(services.errors, (std::vector<QString>{QStringLiteral("Valeur incorrecte.")}));

    auto* button = new QPushButton(&form);
    form.connectHandler(button, &QPushButton::clicked,
                        [] { throw std::runtime_error("Fichier introuvable !"); });
    button->click();
    EXPECT_EQ(services.errors.back(), QStringLiteral("Fichier introuvable !"));

    // guard catches even a thrown int, which gives the third error.
    form.guard([] { throw 42; });
    EXPECT_EQ(services.errors.size(), 3u) << "any exception is caught";
}

// With KeyPreview, the form sees A before the edit types it, and F5, which the edit ignores; each
// is seen exactly once even though F5 goes on to the window.
TEST_F(FormTest, KeyPreviewSeesEveryKeyOnceBeforeTheControl) {
    auto* edit = new QLineEdit(&form);
    form.setKeyPreview(true);
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_F5);  // ignored by the edit, so it reaches the window too
    EXPECT_EQ(form.keys, (std::vector<int>{Qt::Key_A, Qt::Key_F5}));
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
}

// On a real desktop, a modal window closed by the handler leaves the program
// without a focus widget for a moment, while the key goes on to the window.
TEST_F(FormTest, KeyPreviewSeesAKeyOnceWhenItsHandlerLeavesNoFocus) {
    auto* edit = new QLineEdit(&form);
    form.setKeyPreview(true);
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    // Another window that the handler sends a key to; clearing the edit's focus then leaves no
    // focus widget while F11 is still on its way.
    QLineEdit elsewhere;  // in the modal window the handler runs
    form.duringKey = [&] {
        QTest::keyClick(&elsewhere, Qt::Key_T, Qt::AltModifier);
        edit->clearFocus();
    };
    QTest::keyClick(edit, Qt::Key_F11);  // ignored by the edit, so it reaches the window
    form.duringKey = nullptr;
    // F11 is recorded once, even though it reaches the window with no focus widget.
    EXPECT_EQ(form.keys, (std::vector<int>{Qt::Key_F11}));
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(&form, Qt::Key_F5);  // with no focus widget, the window gets it first
    EXPECT_EQ(form.keys, (std::vector<int>{Qt::Key_F11, Qt::Key_F5}));
}

// Without KeyPreview, the form sees only F5, which the edit ignores and passes on.
TEST_F(FormTest, WithoutKeyPreviewTheWindowSeesOnlyKeysLeftToIt) {
    auto* edit = new QLineEdit(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_EQ(form.keys, (std::vector<int>{Qt::Key_F5}));
}

/*
 * Implements FakeServices: each box or dialog call records what it was asked, then takes the next
 * scripted answer from its deque. An empty deque means the test did not expect the call, so
 * scripted reports a non-fatal gtest failure and the call returns its cancel or default answer
 * instead of blocking. All paths point into a temporary folder owned by the fake.
 */
#include "fake_services.h"

#include <QDir>

#include <gtest/gtest.h>

#include <QPrinter>

#include "test_application.h"

namespace {

// Returns whether an answer is waiting; when none is, it adds a failure naming the dialog and the
// test carries on.
bool scripted(bool empty, const char* dialog) {
    if (empty) {
        ADD_FAILURE() << "unscripted " << dialog << " dialog";
    }
    return !empty;
}

// Written without copying an optional QString, which g++ 12 wrongly takes
// for a read of uninitialised memory.
std::optional<QString> nextPath(std::deque<std::optional<QString>>& answers, const char* dialog) {
    if (!scripted(answers.empty(), dialog)) {
        return std::nullopt;
    }
    // A scripted nullopt stands for the user cancelling; it is consumed like any other answer and,
    // like running out of answers, returns nullopt.
    const bool chosen = answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    return chosen ? std::optional<QString>(path) : std::nullopt;
}

std::optional<FontSpec> nextFont(std::deque<std::optional<FontSpec>>& answers) {
    if (!scripted(answers.empty(), "font")) {
        return std::nullopt;
    }
    // The answer is copied out before pop_front destroys the front element.
    std::optional<FontSpec> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

FakeServices::FakeServices()
    : exePath(dir_.filePath(QStringLiteral("scrivane"))),
      textPath(dir_.filePath(QStringLiteral("scrivane.txt"))),
      iniPath(dir_.filePath(QStringLiteral("scrivane.ini"))) {
    testApplication();
}

QString FakeServices::stateFolder() {
    const QString folder = dir_.filePath(QStringLiteral("state"));
    // mkpath creates the folder on each call if it is missing, so callers can write into it at
    // once.
    QDir().mkpath(folder);
    return folder;
}

void FakeServices::showNotice(QWidget*, const QString& text, QPoint topLeft) {
    notices.push_back({text, topLeft});
}

// An unscripted question fails the test and gets the default answer, "Non".
bool FakeServices::askYesNo(QWidget*, const QString& text, QPoint topLeft) {
    // The question is recorded even when it was not scripted, so tests can still check its text.
    questions.push_back({text, topLeft});
    if (!scripted(questionAnswers.empty(), "question")) {
        return false;
    }
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

// An unscripted question fails the test and gets the default answer, the
// last button.
int FakeServices::askChoice(QWidget*, const QString& text, const QStringList& buttons,
                            QPoint topLeft, int defaultButton) {
    questions.push_back({text, topLeft});
    // Each call adds one entry to questions, choiceButtons and choiceDefaults, so entries at the
    // same index belong to the same question.
    choiceButtons.push_back(buttons);
    choiceDefaults.push_back(defaultButton);
    if (!scripted(choiceAnswers.empty(), "question")) {
        // With three buttons this returns 2, whatever defaultButton says.
        return static_cast<int>(buttons.size()) - 1;
    }
    const int answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

void FakeServices::showError(QWidget*, const QString& text) {
    errors.push_back(text);
}

bool FakeServices::shellOpen(const QString& path) {
    shellOpened.push_back(path);
    // shellOpenResult lets a test make the open fail.
    return shellOpenResult;
}

std::optional<QString> FakeServices::openFileDialog(QWidget*, const FileDialogRequest& request) {
    openRequests.push_back(request);
    return nextPath(openAnswers, "open");
}

std::optional<QString> FakeServices::saveFileDialog(QWidget*, const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return nextPath(saveAnswers, "save");
}

bool FakeServices::printDialog(QWidget*, QPrinter& printer, const QString& proposedPdf) {
    printRequests.push_back(proposedPdf);
    const std::optional<QString> path = nextPath(printAnswers, "print");
    if (!path) {
        return false;
    }
    // With a path scripted, the printer is switched to PDF output at that path, so printing writes
    // a real file; a cancel returns false and leaves the printer as it was.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*path);
    return true;
}

std::optional<FontSpec> FakeServices::fontDialog(QWidget*, const FontSpec& initial) {
    fontRequests.push_back(initial);
    return nextFont(fontAnswers);
}

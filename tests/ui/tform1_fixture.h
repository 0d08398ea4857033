#pragma once
// A real main window on the fake services, and the files it works on.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <ostream>
#include <string>

#include "app/ui/tform1.h"
#include "fake_services.h"
#include "text/ui/text_area.h"

class TForm1Test : public testing::Test {
  protected:
    ~TForm1Test() override;

    // Creates the window (FormCreate) without showing it, so that a test can
    // set what the settings would restore first.
    TForm1& create(const QStringList& arguments = {});
    // Creates it if needed, then shows it (FormShow) with `mo` focused.
    TForm1& start(const QStringList& arguments = {});

    // A key pressed in the text area, as the user presses it.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Text typed in the text area.
    void type(const QString& text);

    std::string text() const { return form->mo->text(); }
    std::vector<QString> noticeTexts() const;

    QString path(const QString& name) const { return services.pathIn(name); }
    // A folder with spaces in its name, made on first use.
    QString spacedFolder();

    FakeServices services;
    std::unique_ptr<TForm1> form;
};

// Readable failure messages for texts and paths.
void PrintTo(const QString& text, std::ostream* out);

void writeBytes(const QString& path, const std::string& bytes);
// The file's bytes; "<missing>" when there is no such file.
std::string readBytes(const QString& path);
bool fileExists(const QString& path);

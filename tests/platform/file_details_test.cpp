// The file list of the open and save dialogs writes sizes and dates as the
// application's default locale does, whatever the system's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "modal_helper.h"
#include "platform/ui/file_dialogs.h"
#include "test_application.h"

namespace {

// Sets the application's default locale for as long as the object lives and puts the earlier one
// back when it goes, so one test's locale does not leak into the next.
class DefaultLocale {
  public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved_); }
    // Copies are refused so the earlier locale is restored exactly once.
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

  private:
    // Default-constructed before the constructor body runs, so it holds the default locale that
    // was in force before the swap.
    QLocale saved_;
};

// The size, type and date columns of one entry, as the list shows them; all empty when the lookup
// fails.
struct Row {
    QString size;
    QString type;
    QString date;
};

// The row of `name` in the dialog's detail list, once the folder is read.
Row rowOf(QFileDialog& dialog, const QString& name) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
        ADD_FAILURE() << "no detail list";
        return {};
    }
    QModelIndex found;
    // The rows appear only after the folder is read, so the search is repeated, with events
    // processed between tries, until the name turns up or QTest's wait times out.
    const bool listed = QTest::qWaitFor([&] {
        const QAbstractItemModel* model = view->model();
        // Only the children of the view's root index are searched, matching the name in column 0.
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (index.data().toString() == name) {
                found = index;
                return true;
            }
        }
        return false;
    });
    if (!listed) {
        ADD_FAILURE() << name.toStdString() << " is not listed";
        return {};
    }
    // Columns 1, 2 and 3 are taken in the order Row declares them: size, type, date.
    return {found.siblingAtColumn(1).data().toString(), found.siblingAtColumn(2).data().toString(),
            found.siblingAtColumn(3).data().toString()};
}

}  // namespace

TEST(FileDialogDetails, SizesAndDatesInTheDefaultLocaleFoldersInFrench) {
    testApplication();
    // Lives to the end of the test, so the dialog opens and is read under the French locale.
    const DefaultLocale french(QLocale(QLocale::French, QLocale::France));
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("lettre.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Thirty-five bytes gives a small, known size for the size column to print.
    file.write(QByteArray(35, 'a'));
    ASSERT_TRUE(file.flush());
    // A fixed modification time gives the date column a known text, with the day before the month
    // as French writes it.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5)),
                                 QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("archives")));

    // Shared so the callback's copies fill in rows that the test reads after the dialog has
    // closed.
    auto letter = std::make_shared<Row>();
    auto archives = std::make_shared<Row>();
    onNextModal([letter, archives](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A failed assertion here only leaves the callback.
        ASSERT_NE(dialog, nullptr);
        *letter = rowOf(*dialog, QStringLiteral("lettre.txt"));
        *archives = rowOf(*dialog, QStringLiteral("archives"));
        // Rejecting closes the dialog so runSaveDialog returns, with no chosen path.
        dialog->reject();
    });
    FileDialogRequest request;
    request.proposedPath = folder.filePath(QStringLiteral("nouveau.txt"));
    EXPECT_FALSE(runSaveDialog(nullptr, request).has_value());

    EXPECT_EQ(letter->size, QStringLiteral("35 octets"));
    EXPECT_EQ(letter->date, QStringLiteral("04/03/2026 09:05"));
    EXPECT_EQ(archives->size, QString()) << "a folder has no size";
    EXPECT_EQ(archives->type, QStringLiteral("Dossier"));
}

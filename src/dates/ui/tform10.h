/*
 * The calculator window keeps every control as a public pointer named like its object and filled
 * in by createControls, plus one DatePage per page that gathers the controls the calculations
 * need. The button handlers only pick the page and call countBetween or shiftDate, which read
 * dates through dateIn and report bad input through showNoticeAt. FormStorage1 stores the field
 * texts and the active page in the settings file named in FormCreate.
 */
#pragma once
// The date calculator: on each of four pages (days, weeks, months, years),
// the whole units between two dates and a date moved by a number of units.
#include <array>
#include <optional>

#include "dates/core/date_units.h"
#include "platform/ui/form.h"
#include "settings/ui/form_storage.h"

class DateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TForm10 : public Form {
    Q_OBJECT
  public:
    explicit TForm10(Services& services, QWidget* parent = nullptr);

    // Public pointers, null until createControls fills them; each control's object name is the
    // same as its field name.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button3 = nullptr;

    // "Jours"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    DateEdit* MaskEdit3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button2 = nullptr;
    DateEdit* MaskEdit4 = nullptr;
    // "Semaines"
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    DateEdit* MaskEdit5 = nullptr;
    DateEdit* MaskEdit6 = nullptr;
    QPushButton* Button4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    DateEdit* MaskEdit7 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button5 = nullptr;
    DateEdit* MaskEdit8 = nullptr;
    // "Mois"
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    DateEdit* MaskEdit9 = nullptr;
    DateEdit* MaskEdit10 = nullptr;
    QPushButton* Button6 = nullptr;
    QLineEdit* Edit5 = nullptr;
    DateEdit* MaskEdit11 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* Button7 = nullptr;
    DateEdit* MaskEdit12 = nullptr;
    QPushButton* Button8 = nullptr;
    // "Années"
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    DateEdit* MaskEdit17 = nullptr;
    DateEdit* MaskEdit18 = nullptr;
    QPushButton* Button10 = nullptr;
    QLineEdit* Edit9 = nullptr;
    DateEdit* MaskEdit19 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QPushButton* Button11 = nullptr;
    DateEdit* MaskEdit20 = nullptr;
    QPushButton* Button9 = nullptr;

    // Set up and installed in FormCreate with the names of the fields it keeps.
    settings::TFormStorage FormStorage1;

    // Button3 quits, Button8 and Button9 show the month and year notices, and each of the others
    // counts or shifts on one page.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();

  protected:
    void FormCreate() override;
    void FormKeyDown(QKeyEvent* event) override;

  private:
    // The controls of one page that its two calculations use.
    struct DatePage {
        // Pointers into the page's controls, which belong to their sheet through Qt's parent
        // chain.
        DateUnit unit;
        DateEdit* first;
        DateEdit* second;
        QLineEdit* result;
        DateEdit* base;
        QLineEdit* number;
        DateEdit* shifted;
    };
    struct PageRow;
    // One entry per page, in the order days, weeks, months, years, filled by createControls.
    std::array<DatePage, 4> pages_{};

    void createControls();
    DatePage createPage(const PageRow& row);
    // chain holds the page's eight controls in tab order.
    void nameFields(QWidget* const (&chain)[8], const QLabel& between, const QLabel& shift);
    // The date a field holds, read in the current year.
    std::optional<DayNumber> dateIn(const DateEdit& field) const;
    void countBetween(const DatePage& page);
    void shiftDate(const DatePage& page);
    // A notice at this window's corner moved by `offset` pixels.
    void showNoticeAt(const QString& text, int offset);
};

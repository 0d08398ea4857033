/*
 * Builds the date calculator window and wires its buttons. createControls describes the four pages
 * in a table of PageRow entries, and createPage builds each page from its row. For each page it
 * creates the labels, the four date fields, the buttons and edits, sets their tab order and
 * accessible names, and returns the DatePage the handlers use. Each count or shift button calls
 * countBetween or shiftDate with its page; these read the fields through ParseDate and write back
 * the result. F2 fills the focused date field with today's date.
 */
#include "dates/ui/tform10.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "dates/core/date_text.h"
#include "dates/core/date_warnings.h"
#include "dates/core/today.h"
#include "dates/ui/date_edit.h"
#include "platform/core/integer_text.h"
#include "platform/core/spoken_name.h"
#include "platform/ui/app_icons.h"
#include "platform/ui/services.h"
#include "platform/ui/text_codec.h"

namespace {

// The window's fixed size; the page control fills it except for the bottom panel of kPanelHeight
// pixels that holds the Quitter button.
constexpr int kWidth = 305;
constexpr int kHeight = 459;
constexpr int kPanelHeight = 41;
// Offsets of notices from the window's top-left corner: 40 pixels for input errors, 10 for the
// warning notices.
constexpr int kErrorOffset = 40;
constexpr int kWarningOffset = 10;

// The local date of the program's clock.
class ServicesCalendar : public LocalCalendar {
  public:
    explicit ServicesCalendar(Services& services) : services_(services) {}
    // Takes the date part of the services' local time, the same clock dateIn reads the current
    // year from.
    CivilDate localDate() const override {
        const QDate date = services_.localNow().date();
        return {date.year(), date.month(), date.day()};
    }

  private:
    Services& services_;
};

void makeBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

// Sets the object name and returns the same widget, so a widget can be created and named in one
// expression.
template <typename Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Joins a prefix and a number; "MaskEdit" and 9 give "MaskEdit9".
QString numbered(const char* kind, int number) {
    return QString::fromLatin1(kind) + QString::number(number);
}

// Where each page puts its controls; every page is laid out alike.
const QRect kFirstDate(34, 57, 73, 21);
const QRect kSecondDate(34, 105, 73, 21);
const QRect kCountButton(34, 153, 112, 25);
const QRect kCountResult(170, 157, 89, 21);
const QRect kBaseDate(34, 245, 72, 21);
const QRect kNumber(34, 289, 89, 21);
const QRect kShiftButton(34, 337, 112, 25);
const QRect kShiftedDate(171, 341, 73, 21);
// Only the month and year pages have this button; it sits above the count result.
const QRect kWarningButton(170, 121, 89, 21);
const QPoint kBetweenLabel(34, 24);
const QPoint kShiftLabel(34, 215);

}  // namespace

TForm10::TForm10(Services& services, QWidget* parent) : Form(services, parent) {
    setWindowTitle(QStringLiteral("Calculs sur les dates"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setWindowIcon(iconFor(WindowIcon::Dates));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    createControls();
    setKeyPreview(true);
}

// The controls of one page, the members they go to and their numbers.
struct TForm10::PageRow {
    // The reference members are TForm10's own pointer fields, so createPage fills the public
    // fields through them.
    QWidget*& sheet;
    int sheetNumber;
    const char* caption;
    DateUnit unit;
    QLabel*& betweenLabel;
    QLabel*& shiftLabel;
    int labelNumber;  // the shift label has the next one
    const char* betweenText;
    const char* shiftText;
    // Addresses of the four DateEdit pointer fields; createPage stores each new field through
    // these.
    std::array<DateEdit**, 4> dates;  // first, second, base, shifted
    int dateNumber;                   // of the first; the others follow
    QPushButton*& countButton;
    int countButtonNumber;
    const char* countCaption;
    QLineEdit*& result;
    int resultNumber;
    QLineEdit*& number;
    int numberNumber;
    QPushButton*& shiftButton;
    int shiftButtonNumber;
    QPushButton** warning;  // null on the pages without one
    int warningNumber;
    // Handlers as member pointers, called on this window; warningClick is null wherever warning
    // is.
    void (TForm10::*countClick)();
    void (TForm10::*shiftClick)();
    void (TForm10::*warningClick)();
};

void TForm10::createControls() {
    // PageControl1 must exist before the rows are built, because createPage adds each sheet to it.
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(0, 0, kWidth, kHeight - kPanelHeight);
    Panel1 = named(new QWidget(this), "Panel1");
    Panel1->setGeometry(0, kHeight - kPanelHeight, kWidth, kPanelHeight);
    Button3 = named(new QPushButton(QStringLiteral("&Quitter"), Panel1), "Button3");
    Button3->setGeometry(125, 8, 63, 25);
    connectHandler(Button3, &QPushButton::clicked, [this] { Button3Click(); });

    // clang-format off
    const PageRow rows[] = {
        {TabSheet1, 1, "Jours", DateUnit::Days,
         Label1, Label2, 1, "Nombre de jours entre 2 dates :",
         "Ajouter/soustraire des jours à une date :",
         {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4}, 1,
         Button1, 1, "Nombre de jours", Edit1, 1, Edit3, 3, Button2, 2, nullptr, 0,
         &TForm10::Button1Click, &TForm10::Button2Click, nullptr},
        {TabSheet2, 2, "Semaines", DateUnit::Weeks,
         Label3, Label4, 3, "Nombre de semaines entre 2 dates :",
         "Ajouter/soustraire des semaines à une date :",
         {&MaskEdit5, &MaskEdit6, &MaskEdit7, &MaskEdit8}, 5,
         Button4, 4, "Nombre de semaines ", Edit2, 2, Edit4, 4, Button5, 5, nullptr, 0,
         &TForm10::Button4Click, &TForm10::Button5Click, nullptr},
        {TabSheet3, 3, "Mois", DateUnit::Months,
         Label5, Label6, 5, "Nombre de mois entre 2 dates :",
         "Ajouter/soustraire des mois à une date :",
         {&MaskEdit9, &MaskEdit10, &MaskEdit11, &MaskEdit12}, 9,
         Button6, 6, "Nombre de mois ", Edit5, 5, Edit6, 6, Button7, 7, &Button8, 8,
         &TForm10::Button6Click, &TForm10::Button7Click, &TForm10::Button8Click},
        {TabSheet5, 5, "Années", DateUnit::Years,
         Label9, Label10, 9, "Nombre d'années entre 2 dates :",
         "Ajouter/soustraire des années à une date :",
         {&MaskEdit17, &MaskEdit18, &MaskEdit19, &MaskEdit20}, 17,
         Button10, 10, "Nombre d'années", Edit9, 9, Edit10, 10, Button11, 11, &Button9, 9,
         &TForm10::Button10Click, &TForm10::Button11Click, &TForm10::Button9Click},
    };
    // clang-format on
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // rows and pages_ both have four entries in the same order, so pages_[0] is the days page
        // and pages_[3] the years page; the click handlers rely on these indexes.
        pages_[i] = createPage(rows[i]);
    }
    PageControl1->setCurrentWidget(TabSheet1);
}

TForm10::DatePage TForm10::createPage(const PageRow& row) {
    // The sheet is created without a parent; addTab below gives it to the page control.
    row.sheet = named(new QWidget(), numbered("TabSheet", row.sheetNumber));
    PageControl1->addTab(row.sheet, QString::fromUtf8(row.caption));
    QWidget* sheet = row.sheet;

    const auto label = [sheet](QLabel*& member, int number, const char* text, QPoint at) {
        member = named(new QLabel(QString::fromUtf8(text), sheet), numbered("Label", number));
        member->move(at);
        makeBold(member);
        member->adjustSize();
    };
    label(row.betweenLabel, row.labelNumber, row.betweenText, kBetweenLabel);
    // The shift label takes the number after the between label, so the months page gets Label5 and
    // Label6.
    label(row.shiftLabel, row.labelNumber + 1, row.shiftText, kShiftLabel);

    const QRect dateBoxes[] = {kFirstDate, kSecondDate, kBaseDate, kShiftedDate};
    for (std::size_t i = 0; i < row.dates.size(); ++i) {
        DateEdit* date = new DateEdit(services(), sheet);
        // Names run on from dateNumber, so 9 gives MaskEdit9 to MaskEdit12, the names FormCreate
        // stores.
        date->setObjectName(numbered("MaskEdit", row.dateNumber + static_cast<int>(i)));
        date->setGeometry(dateBoxes[i]);
        *row.dates[i] = date;
    }
    DateEdit* shifted = *row.dates[3];
    // The shifted date is output only; because it is read-only, F2 skips it and it never refuses
    // to be left.
    shifted->setReadOnly(true);

    const auto button = [this, sheet](QPushButton*& member, int number, const QString& caption,
                                      QRect box, void (TForm10::*handler)()) {
        member = named(new QPushButton(caption, sheet), numbered("Button", number));
        member->setGeometry(box);
        // handler is copied into the lambda and called on this window with the member-pointer call
        // syntax.
        connectHandler(member, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
    };
    button(row.countButton, row.countButtonNumber, QString::fromUtf8(row.countCaption),
           kCountButton, row.countClick);
    button(row.shiftButton, row.shiftButtonNumber, QStringLiteral("Nouvelle date"), kShiftButton,
           row.shiftClick);

    const auto edit = [sheet](QLineEdit*& member, int number, QRect box) {
        member = named(new QLineEdit(sheet), numbered("Edit", number));
        member->setGeometry(box);
    };
    edit(row.result, row.resultNumber, kCountResult);
    row.result->setReadOnly(true);
    makeBold(row.result);
    edit(row.number, row.numberNumber, kNumber);

    // The page's tab order; nameFields picks fields by their place in this array, so this order
    // and the places in nameFields must change together.
    QWidget* const chain[] = {*row.dates[0], *row.dates[1], row.countButton, row.result,
                              *row.dates[2], row.number,    row.shiftButton, shifted};
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    if (row.warning != nullptr) {
        button(*row.warning, row.warningNumber, QStringLiteral("Avertissement"), kWarningButton,
               row.warningClick);
        setTabOrder(shifted, *row.warning);
    }
    nameFields(chain, *row.betweenLabel, *row.shiftLabel);
    // Members in DatePage order: unit, first, second, result, base, number, shifted.
    return {row.unit, *row.dates[0], *row.dates[1], row.result, *row.dates[2], row.number, shifted};
}

// The fields have no label each: screen readers speak each by its role,
// with its group's label as the description.
void TForm10::nameFields(QWidget* const (&chain)[8], const QLabel& between, const QLabel& shift) {
    // Places 2 and 6, the two buttons, get no name here.
    const struct {
        int place;  // in the page's tab order
        const char* name;
        const QLabel& group;
    } fields[] = {{0, "Première date", between},
                  {1, "Deuxième date", between},
                  {3, "Résultat", between},
                  {4, "Date de départ", shift},
                  {5, "Nombre à ajouter ou soustraire", shift},
                  {7, "Date obtenue", shift}};
    for (const auto& f : fields) {
        chain[f.place]->setAccessibleName(QString::fromUtf8(f.name));
        // The description is the group label's text passed through spokenName.
        chain[f.place]->setAccessibleDescription(
            QString::fromStdString(spokenName(f.group.text().toStdString())));
    }
}

void TForm10::FormCreate() {
    // Each entry is an object name set in createControls followed by the property to keep; for the
    // date fields this is DateEdit's text property, blanks included.
    FormStorage1.StoredProps = {"Edit1.Text",
                                "MaskEdit1.Text",
                                "MaskEdit2.Text",
                                "MaskEdit3.Text",
                                "MaskEdit4.Text",
                                "Edit3.Text",
                                "PageControl1.ActivePage",
                                "MaskEdit5.Text",
                                "MaskEdit6.Text",
                                "MaskEdit7.Text",
                                "MaskEdit8.Text",
                                "Edit2.Text",
                                "Edit4.Text",
                                "MaskEdit9.Text",
                                "MaskEdit10.Text",
                                "MaskEdit11.Text",
                                "MaskEdit12.Text",
                                "Edit5.Text",
                                "Edit6.Text",
                                "MaskEdit17.Text",
                                "MaskEdit18.Text",
                                "MaskEdit19.Text",
                                "MaskEdit20.Text",
                                "Edit9.Text",
                                "Edit10.Text"};
    FormStorage1.IniFileName = services().settingsPath();
    FormStorage1.CentreOverMainForm = true;
    // Install comes after the list, the file and the placement are set.
    FormStorage1.Install(*this);
}

void TForm10::Button1Click() {
    // pages_[0] is the days page; the other handlers use 1 for weeks, 2 for months and 3 for
    // years.
    countBetween(pages_[0]);
}
void TForm10::Button2Click() {
    shiftDate(pages_[0]);
}
void TForm10::Button4Click() {
    countBetween(pages_[1]);
}
void TForm10::Button5Click() {
    shiftDate(pages_[1]);
}
void TForm10::Button6Click() {
    countBetween(pages_[2]);
}
void TForm10::Button7Click() {
    shiftDate(pages_[2]);
}
void TForm10::Button10Click() {
    countBetween(pages_[3]);
}
void TForm10::Button11Click() {
    shiftDate(pages_[3]);
}

void TForm10::Button8Click() {
    showNoticeAt(QString::fromStdString(MonthsWarning()), kWarningOffset);
}

void TForm10::Button9Click() {
    showNoticeAt(QString::fromStdString(YearsWarning()), kWarningOffset);
}

void TForm10::Button3Click() {
    // Quitter ends the window with the mrCancel result.
    setModalResult(mrCancel);
}

std::optional<DayNumber> TForm10::dateIn(const DateEdit& field) const {
    // The current year decides the century of a one- or two-digit year: in 2024 the hundred years
    // run from 1974 to 2073, so "5/3/73" is 2073 and "5/3/74" is 1974, and a date without a year
    // falls in 2024.
    return ParseDate(fieldBytes(field.text()), services().localNow().date().year());
}

void TForm10::countBetween(const DatePage& page) {
    const std::optional<DayNumber> second = dateIn(*page.second);
    const std::optional<DayNumber> first = dateIn(*page.first);
    // If either date cannot be read, one notice is shown and the result is left as it was.
    if (!first || !second) {
        showNoticeAt(QStringLiteral("Format date incorrect."), kErrorOffset);
        return;
    }
    // CountUnits is never negative, so the order of the two dates does not change the result.
    page.result->setText(QString::number(CountUnits(page.unit, *first, *second)));
    page.result->setFocus();
    page.result->selectAll();
}

// Only reading the inputs is guarded: a shift out of the calendar's range
// throws, and the general error box shows it.
void TForm10::shiftDate(const DatePage& page) {
    const std::optional<DayNumber> base = dateIn(*page.base);
    // The number must come out of readInteger as a 32-bit integer, the count type ShiftUnits
    // takes.
    const std::optional<std::int32_t> count = readInteger(fieldBytes(page.number->text()));
    if (!base || !count) {
        showNoticeAt(QStringLiteral("Format de date incorrect ou nombre invalide."), kErrorOffset);
        return;
    }
    // A day or week shift before 01/01/0001 comes back from FormatDate as "00/00/0000"; setText
    // also makes the new text the one Escape restores.
    page.shifted->setText(fieldText(FormatDate(ShiftUnits(page.unit, *base, *count))));
    page.shifted->setFocus();
    page.shifted->selectAll();
}

void TForm10::showNoticeAt(const QString& text, int offset) {
    // frameGeometry includes the window frame, so the offset is measured from the frame's outer
    // corner, the same amount right and down.
    services().showNotice(this, text, frameGeometry().topLeft() + QPoint(offset, offset));
}

// F2 puts today's date in the date field being typed in.
void TForm10::FormKeyDown(QKeyEvent* event) {
    // Only Shift, Ctrl and Alt are looked at; other modifier flags do not stop F2.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() != Qt::Key_F2 || held != Qt::NoModifier) {
        return;
    }
    auto* field = qobject_cast<DateEdit*>(focusWidget());
    // Read-only fields, the shifted dates, are left as they are.
    if (field == nullptr || field->isReadOnly()) {
        return;
    }
    // Today throws DateRangeError when the clock's date is outside the calendar; setText also
    // makes today's date the text Escape gives back.
    field->setText(fieldText(FormatDate(Today(ServicesCalendar(services())))));
    field->selectAll();
}

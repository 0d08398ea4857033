#include "platform/ui/font_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/ui/color_convert.h"
#include "platform/ui/embedded_dialog.h"
#include "platform/ui/font_convert.h"

namespace {

// The desktop's font dialog takes any size up to this many points.
constexpr int kLargestPoints = 1638;
// A style's weight and slant are the same at every size.
constexpr int kAnySize = 12;

// The chooser finds a font's style by its name, which a translated program
// gives in its own language ("Gras") while the installed styles keep theirs
// ("Bold"), so the style is named as installed: the one the text is drawn
// with, else the one nearest in slant, then in weight.
QString installedStyle(const QFont& font) {
    const QStringList styles = QFontDatabase::styles(font.family());
    const QString drawn = QFontInfo(font).styleName();
    if (styles.contains(drawn)) {
        return drawn;
    }
    QString nearest;
    std::pair<bool, int> nearestDistance{true, std::numeric_limits<int>::max()};
    for (const QString& style : styles) {
        const QFont candidate = QFontDatabase::font(font.family(), style, kAnySize);
        const std::pair<bool, int> distance{candidate.italic() != font.italic(),
                                            std::abs(candidate.weight() - font.weight())};
        if (distance < nearestDistance) {
            nearest = style;
            nearestDistance = distance;
        }
    }
    return nearest;
}

class FontColorDialog : public QDialog {
  public:
    FontColorDialog(QWidget* owner, const FontSpec& initial) : QDialog(owner), initial_(initial) {
        setWindowTitle(QStringLiteral("Police"));
        fonts_ = new EmbeddedDialog<QFontDialog>(this);
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        // The chooser lists only installed families; a missing one is shown
        // as the family that stands in for it, with its styles.
        QFont font = toQFont(initial);
        shownFamily_ = QFontInfo(font).family();
        font.setFamily(shownFamily_);
        if (initial.size() > 0) {
            font.setPointSize(initial.size());
        }
        font.setStyleName(installedStyle(font));
        fonts_->setCurrentFont(font);
        shownStyle_ = fonts_->currentFont();
        widenSizes();
        color_ = toQColor(initial.color, palette());
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts_);
        layout->addLayout(colorRow());
        separateAccelerators();
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        // The chooser's own hidden OK counts as a default button, which
        // would keep the box from making its OK the default for Enter.
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    }

    FontSpec chosen() const {
        const TColor color =
            color_ == toQColor(initial_.color, palette()) ? initial_.color : fromQColor(color_);
        QFont font = fonts_->currentFont();
        if (font.family() == shownFamily_) {
            font.setFamily(QString::fromStdString(initial_.name));
        }
        FontSpec result = fromQFont(font, color, initial_);
        // Where the family lacks the style (no italic installed, say), the
        // chooser shows another; untouched, the font keeps its own.
        if (font.bold() == shownStyle_.bold() && font.italic() == shownStyle_.italic()) {
            result.bold = initial_.bold;
            result.italic = initial_.italic;
        }
        return result;
    }

  private:
    QHBoxLayout* colorRow() {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("&Couleur :"));
        row->addWidget(label);
        swatch_ = new QPushButton;
        label->setBuddy(swatch_);
        swatch_->setAutoDefault(false);
        showColor();
        connect(swatch_, &QPushButton::clicked, this, [this] { chooseColor(); });
        row->addWidget(swatch_);
        row->addStretch();
        return row;
    }

    void chooseColor() {
        const QColor color = QColorDialog::getColor(color_, this, QStringLiteral("Couleur"));
        if (color.isValid()) {
            color_ = color;
            showColor();
        }
    }

    void showColor() {
        swatch_->setText(color_.name());
        swatch_->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                                   .arg(color_.name(), color_.lightness() < 128
                                                           ? QStringLiteral("white")
                                                           : QStringLiteral("black")));
    }

    // The French catalogue gives the chooser's writing-system label the
    // letter of "&Souligné".
    void separateAccelerators() {
        for (QLabel* label : fonts_->findChildren<QLabel*>()) {
            if (qobject_cast<QComboBox*>(label->buddy()) != nullptr &&
                label->text() == QStringLiteral("&Système d'écriture")) {
                label->setText(QStringLiteral("Systèm&e d'écriture"));
            }
        }
    }

    // The chooser's size field stops at 512 points by default.
    void widenSizes() {
        for (QLineEdit* edit : fonts_->findChildren<QLineEdit*>()) {
            if (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr) {
                edit->setValidator(new QIntValidator(1, kLargestPoints, edit));
            }
        }
    }

    FontSpec initial_;
    QString shownFamily_;
    QFont shownStyle_;
    QFontDialog* fonts_ = nullptr;
    QPushButton* swatch_ = nullptr;
    QColor color_;
};

}  // namespace

std::optional<FontSpec> runFontDialog(QWidget* owner, const FontSpec& initial) {
    FontColorDialog dialog(owner, initial);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosen();
}

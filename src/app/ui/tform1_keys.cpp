// The main window's keys: the commands the key table gives, and the font
// and colour commands they run.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QWheelEvent>
#include <array>
#include <cstdlib>

#include "app/core/color_cycle.h"
#include "app/core/enum_order.h"
#include "app/core/font_size.h"
#include "app/ui/qt_keys.h"
#include "app/ui/tform1.h"
#include "platform/ui/color_convert.h"
#include "platform/ui/services.h"
#include "platform/ui/text_codec.h"
#include "text/ui/text_area.h"

namespace {

// Both key handlers share this translation: the Qt key becomes a CommandKey (F1–F12, P or Other),
// and the key table picks the command for the given handler.
KeyCommand commandOf(KeyHandler handler, const QKeyEvent* event) {
    return keyCommand(handler, commandKeyOf(event->key()), modifiersOf(event->modifiers()));
}

// A notch is 120 eighths of a degree; touchpads send less at a time.
constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;

}  // namespace

// Runs for every key before the text area's handler; the KeyHandler argument lets the key table
// answer differently for the two.
void TForm1::FormKeyDown(QKeyEvent* event) {
    runKeyCommand(commandOf(KeyHandler::Window, event));
}

// Called from eventFilter for key presses on mo, after Form::eventFilter and whatever that filter
// returned.
void TForm1::moKeyDown(QKeyEvent* event) {
    runKeyCommand(commandOf(KeyHandler::TextArea, event));
}

// The wheel over the text: a notch with a command's modifiers runs the
// command instead of scrolling. True when the wheel was taken.
bool TForm1::moWheel(const QWheelEvent* event) {
    const int angle = event->angleDelta().y();
    const KeyModifiers modifiers = modifiersOf(event->modifiers());
    const CommandKey way = angle > 0 ? CommandKey::WheelAway : CommandKey::WheelTowards;
    // A turn with no vertical delta, or modifiers with no command for this direction, lets the
    // wheel scroll as usual and leaves wheelAngle_ as it was.
    if (angle == 0 || keyCommand(KeyHandler::Window, way, modifiers) == KeyCommand::None) {
        return false;
    }
    // Partial deltas add up until they make a notch: touchpad events of 50, 50, 50 give 0, 0, then
    // 1 notch with 30 kept. Division truncates toward zero, so the remainder keeps the sum's sign.
    wheelAngle_ += angle;
    const int notches = wheelAngle_ / kNotch;
    wheelAngle_ -= notches * kNotch;
    // The direction comes from the sum, not from this event: with 30 kept, a delta of −40 leaves
    // −10 and no notch, yet the event is still taken, so the text does not scroll.
    const CommandKey turned = notches > 0 ? CommandKey::WheelAway : CommandKey::WheelTowards;
    const KeyCommand command = keyCommand(KeyHandler::Window, turned, modifiers);
    // A fast turn worth several notches in one event runs the command once per notch.
    for (int i = 0; i < std::abs(notches); ++i) {
        guard([this, command] { runKeyCommand(command); });
    }
    return true;
}

void TForm1::runKeyCommand(KeyCommand command) {
    using C = KeyCommand;
    struct KeyAction {
        KeyCommand command;
        void (*run)(TForm1&);
    };
    // The table is looked up by the command's value, so its rows must follow KeyCommand's order,
    // which the static_assert holds. Stay on top flips the hidden check box, whose toggled signal
    // runs CheckBox1Click.
    static constexpr std::array<KeyAction, kKeyCommandCount> actions = {{
        {C::None, [](TForm1&) {}},
        {C::OpenHelpGuide, [](TForm1& f) { f.OpenHelpGuide(); }},
        {C::OpenExeHelp, [](TForm1& f) { f.OpenExeHelp(); }},
        {C::FindWithSelection, [](TForm1& f) { f.Chercher1Click(); }},
        {C::ReplaceWithSelection, [](TForm1& f) { f.ChercheretRemplacer1Click(); }},
        {C::NextFontColor, [](TForm1& f) { f.NextFontColor(); }},
        {C::NextBackColor, [](TForm1& f) { f.NextBackColor(); }},
        {C::FindNext, [](TForm1& f) { f.FindNext1Click(); }},
        {C::ToggleBold, [](TForm1& f) { f.toggleStyle(&FontSpec::bold); }},
        {C::ToggleItalic, [](TForm1& f) { f.toggleStyle(&FontSpec::italic); }},
        {C::SmallerFont, [](TForm1& f) { f.stepFontSize(-1); }},
        {C::LargerFont, [](TForm1& f) { f.stepFontSize(+1); }},
        {C::FontDialog, [](TForm1& f) { f.chooseFont(); }},
        {C::ToggleStayOnTop, [](TForm1& f) { f.CheckBox1->setChecked(!f.CheckBox1->isChecked()); }},
        {C::Rot13Whole, [](TForm1& f) { f.Rot13Whole(); }},
        {C::InsertDate, [](TForm1& f) { f.insertDate(); }},
        {C::Print, [](TForm1& f) { f.Imprimer1Click(); }},
        {C::ContextMenu, [](TForm1& f) { f.openMenuAtCaret(); }},
    }};
    static_assert(followsEnum(actions, &KeyAction::command));
    actions[static_cast<std::size_t>(command)].run(*this);
}

void TForm1::insertDate() {
    const QString date = services().localNow().toString(services().shortDateFormat());
    mo->replaceSelection(fieldBytes(date));
}

// A font counts as refused whether setting it throws or the text area ends up with a different
// font, which the comparison after the call catches.
bool TForm1::applyFont(const FontSpec& font) {
    try {
        mo->setFontSpec(font);
    } catch (const std::exception&) {
        return false;
    }
    return mo->fontSpec() == font;
}

void TForm1::toggleStyle(bool FontSpec::*flag) {
    FontSpec font = mo->fontSpec();
    font.*flag = !(font.*flag);
    if (applyFont(font)) {
        return;
    }
    services().beep();
    // The fallback starts from the font now in force, not from the one that failed, and drops
    // every style flag.
    FontSpec plain = mo->fontSpec();
    plain.bold = plain.italic = plain.underline = plain.strikeOut = false;
    applyFont(plain);
}

void TForm1::stepFontSize(int step) {
    FontSpec font = mo->fontSpec();
    const int size = steppedFontSize(font.size(), step);
    // A size outside the applicable range, or one the text area refuses, ends in a beep and
    // kFallbackFontSize applied to the current font.
    if (isApplicableFontSize(size)) {
        font.setSize(size);
        if (applyFont(font)) {
            return;
        }
    }
    services().beep();
    FontSpec fallback = mo->fontSpec();
    fallback.setSize(kFallbackFontSize);
    applyFont(fallback);
}

void TForm1::chooseFont() {
    // The dialog opens on the font now in use; cancelling leaves the text's font as it is.
    FontDialog1.Font = mo->fontSpec();
    const std::optional<FontSpec> chosen = services().fontDialog(this, FontDialog1.Font);
    if (chosen) {
        FontDialog1.Font = *chosen;
        mo->setFontSpec(*chosen);
    }
}

void TForm1::NextFontColor() {
    nextColor(FontColorIndex, CoulFont, &TForm1::setFontColor, mo->background());
}

void TForm1::NextBackColor() {
    nextColor(BackColorIndex, CoulFd, &TForm1::setBackColor, mo->fontSpec().color);
}

// The cycle looks at its own index, and at the other side's colour only so
// as never to show the text in its background's colour.
void TForm1::nextColor(int& index, QLabel* caption, void (TForm1::*apply)(TColor),
                       TColor otherSide) {
    // The other side's colour goes through mo's palette and back, so the cycle compares against
    // the colour as resolved there.
    const TColor shown = fromQColor(toQColor(otherSide, QApplication::palette(mo)));
    index = nextCycleIndexAvoiding(index, shown);
    // The hidden label keeps the new index as text; only an index that isCycleIndex accepts
    // changes a colour.
    caption->setText(QString::number(index));
    if (isCycleIndex(index)) {
        (this->*apply)(cycleColor(index));
    }
}

void TForm1::setFontColor(TColor color) {
    FontSpec font = mo->fontSpec();
    font.color = color;
    mo->setFontSpec(font);
}

void TForm1::setBackColor(TColor color) {
    mo->setBackground(color);
}

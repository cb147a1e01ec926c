/*
 * Answers the core's messages and questions with Qt dialogs. Message shows a box whose caption and
 * icon follow the message's kind. Ask looks up the question's name in a static map of handlers.
 * Each handler takes its arguments from the question's shown numbers and the opening values, runs
 * its dialog, and packs the result into a vector of doubles. Dialogs that can be cancelled give
 * nullopt when they are. The radiator stage dialogs always give what they hold. Names that have no
 * handler go to the base Prompts::Ask.
 */
#include "ui/message_box_prompts.h"

#include "document/questions.h"
#include "materials/material_library.h"
#include "practices/pipe_flow/pages.h"
#include "practices/radiator/dialogs.h"
#include "practices/radiator/questions.h"
#include "ui/message_box.h"
#include "ui/prompt_dialogs.h"

#include <QMessageBox>
#include <functional>
#include <map>
#include <string_view>

namespace qor {

namespace {

// Any icon other than Error and PlainError gets the information icon.
QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::PlainError: return QMessageBox::NoIcon;
    default: return QMessageBox::Information;
    }
}

Answer One(std::optional<double> value)
{
    // Wraps one value as an answer of one number; an empty optional, from a cancel, gives no
    // answer.
    return value ? Answer(std::vector<double>{*value}) : std::nullopt;
}

// A stage dialog of the radiator gives what it holds however it is closed.
template <class Dialog, class Read>
Answer Held(Dialog& dialog, Read read)
{
    // The result of exec is ignored; the value is read whatever way the dialog was closed.
    dialog.exec();
    return std::vector<double>{static_cast<double>(read(dialog))};
}

using DialogOf = std::function<Answer(QWidget*, const Question&)>;

// The dialog each question names.
const std::map<std::string, DialogOf, std::less<>>& Dialogs()
{
    // Built once on first use. std::less<> lets find compare names without building a std::string
    // key.
    static const std::map<std::string, DialogOf, std::less<>> dialogs{
        {kSearchNoticeQuestion,
         [](QWidget* parent, const Question& q) {
             // The .at calls throw std::out_of_range unless the question carries at least three
             // shown numbers and one value.
             const std::optional<bool> hide = ShowTemperatureSearchNotice(
                 parent, q.shown.at(0), q.shown.at(1), static_cast<int>(q.shown.at(2)), q.values.at(0).opening != 0);
             // Encodes the choice as a number: 1.0 to hide and 0.0 to keep showing.
             return hide ? Answer(std::vector<double>{*hide ? 1.0 : 0.0}) : std::nullopt;
         }},
        {kLaminarFactorQuestion,
         [](QWidget* parent, const Question& q) {
             return One(AskLaminarLengthFactorDialog(parent, q.shown.at(0), static_cast<int>(q.shown.at(1)),
                                                     q.values.at(0).opening));
         }},
        {kTransitionalFactorQuestion,
         [](QWidget* parent, const Question& q) {
             return One(AskTransitionalFactorKDialog(parent, q.shown.at(0), q.values.at(0).opening));
         }},
        {kTurbulentFactorQuestion,
         [](QWidget* parent, const Question& q) {
             return One(AskTurbulentLengthFactorDialog(parent, q.shown.at(0), q.shown.at(1), q.values.at(0).opening));
         }},
        {kPressureFactorQuestion,
         [](QWidget* parent, const Question& q) {
             return One(AskPressureFactorDialog(parent, q.shown.at(0), q.values.at(0).opening));
         }},
        {kBendQuestion,
         [](QWidget* parent, const Question& q) -> Answer {
             // The opening state comes from the second value, not the first.
             const std::optional<BendAnswer> bend = AskBendDialog(parent, q.values.at(1).opening);
             // Two numbers: 1.0 or 0.0 for bent, then the radius.
             return bend ? Answer(std::vector<double>{bend->bent ? 1.0 : 0.0, bend->radius}) : std::nullopt;
         }},
        {kRadiatorBaseQuestion,
         [](QWidget* parent, const Question& q) -> Answer {
             // Like the stage dialogs, this one is read whatever its result. It answers with three
             // numbers in the order L1, L2, delta.
             CSelectL1L2 dialog(q.shown.at(0), parent);
             dialog.exec();
             const RadiatorBase base = dialog.Base();
             return std::vector<double>{static_cast<double>(base.L1), static_cast<double>(base.L2),
                                        static_cast<double>(base.delta)};
         }},
        {kRadiatorTypeQuestion,
         [](QWidget* parent, const Question& q) {
             CTypeRadiator dialog(q.shown.at(0), q.shown.at(1), parent);
             return Held(dialog, [](const CTypeRadiator& d) { return d.Type(); });
         }},
        {kRadiatorProfileQuestion,
         [](QWidget* parent, const Question& q) {
             CAfsv dialog(q.shown.at(0), q.shown.at(1), parent);
             return Held(dialog, [](const CAfsv& d) { return d.Profile(); });
         }},
        {kRadiatorMaterialQuestion,
         [](QWidget* parent, const Question& q) {
             CMaterRad dialog(RecordsOf(q), parent);
             return Held(dialog, [](const CMaterRad& d) { return d.Index(); });
         }},
        {kRadiatorBetaQuestion,
         [](QWidget* parent, const Question& q) {
             CGrafB dialog(q.shown.at(0), q.shown.at(1), q.values.at(0).opening, parent);
             return Held(dialog, [](const CGrafB& d) { return d.Beta(); });
         }},
    };
    return dialogs;
}

} // namespace

void MessageBoxPrompts::Message(MessageIcon icon, const std::string& text)
{
    QString shown = QString::fromStdString(text);
    // A text with bare '\r' line ends still breaks into lines. trimmed then strips whitespace from
    // both ends only.
    shown.replace('\r', '\n');
    // A calculation's own check speaks in a plain box of its own caption.
    ShowMessage(parent_, BoxIcon(icon), icon == MessageIcon::PlainError ? "Ошибка" : "QOR", shown.trimmed());
}

// A question without a dialog of its name is closed as it opens.
Answer MessageBoxPrompts::Ask(const Question& question)
{
    // The name is looked up in the same static map on each call.
    const auto dialog = Dialogs().find(question.name);
    return dialog == Dialogs().end() ? Prompts::Ask(question) : dialog->second(parent_, question);
}

} // namespace qor

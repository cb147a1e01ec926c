#include "document/questions.h"

#include <array>

namespace qor {

namespace {

constexpr const char* kSearchNoticeMeaning =
    "notice \"Поиск температуры\" (the temperature lies above the table): 1 ticks "
    "\"do not show again\", 0 leaves it; unanswered, it is closed as it opens";

// One row per question and calculation; codes as in the catalogue (practice number - 1).
constexpr std::array kQuestions{
    Question{0, kSearchNoticeQuestion, kSearchNoticeMeaning},
    Question{3, kSearchNoticeQuestion, kSearchNoticeMeaning},
    Question{3, kLaminarFactorQuestion, "length factor of laminar flow for l/d beyond the table"},
    Question{3, kTransitionalFactorQuestion, "factor K0 of transitional flow for Re beyond the table"},
    Question{3, kTurbulentFactorQuestion, "length factor of turbulent flow beyond the table"},
    Question{3, kBentPipeQuestion, "bend question: 1 ticks \"Труба изогнута\", 0 leaves the pipe straight"},
    Question{3, kBendRadiusQuestion, "bend question: radius of a bent pipe, mm (more than 0)"},
    Question{4, kPressureFactorQuestion, "pressure factor Kp for a pressure beyond the table"},
    Question{5, kSearchNoticeQuestion, kSearchNoticeMeaning},
    Question{6, kSearchNoticeQuestion, kSearchNoticeMeaning},
    Question{7, kSearchNoticeQuestion, kSearchNoticeMeaning},
    Question{8, kSearchNoticeQuestion, kSearchNoticeMeaning},
    Question{10, kRadiatorL1Question, "base side L1, whole mm 40..80 (slider); unanswered 40"},
    Question{10, kRadiatorL2Question, "base side L2, whole mm 40..125 (slider); unanswered 40"},
    Question{10, kRadiatorDeltaQuestion, "base thickness, whole mm 1..50 (slider); unanswered 1"},
    Question{10, kRadiatorTypeQuestion, "radiator type: 0 plate, 1 ribbed, 2 pin; unanswered 0"},
    Question{10, kRadiatorProfileQuestion,
             "profile (chart zone) 1..12; plate needs 12, ribbed 9..11, pin 1..8; unanswered 1"},
    Question{10, kRadiatorMaterialQuestion,
             "record index in the conductivity library KoifTep.mat (-1 none); unanswered 0"},
    Question{10, kRadiatorBetaQuestion,
             "beta'' read off the chart, above 0; unanswered the spreading model's value for B and Ai/A"},
};

} // namespace

std::vector<Question> QuestionsOf(int code)
{
    std::vector<Question> asked;
    for (const Question& question : kQuestions)
        if (question.code == code)
            asked.push_back(question);
    return asked;
}

} // namespace qor

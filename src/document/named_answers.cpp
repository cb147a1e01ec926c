/*
 * Parses answers written NAME=VALUE[,VALUE...] into a map by name and hands them out one per
 * asking. Take moves a per-name counter on and repeats the last value once the list runs out.
 * Exhausted and Unasked read that counter, so they reflect only the Take calls made so far.
 */
#include "document/named_answers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace qor {

namespace {

std::optional<double> ParseNumber(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    // errno is cleared first because strtod only sets it on failure; text left over or a
    // non-finite value, as in "12a", "1e999" or "inf", gives nothing.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsName(std::string_view name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

} // namespace

UnsettledQuestion::UnsettledQuestion(std::string questionName, const std::string& why)
    : std::runtime_error(why), question(std::move(questionName))
{
}

std::optional<std::string> NamedAnswers::Add(std::string_view given)
{
    const auto equals = given.find('=');
    if (equals == std::string_view::npos)
        return "an answer is written NAME=VALUE, not \"" + std::string(given) + "\"";
    const std::string_view name = given.substr(0, equals);
    if (!IsName(name))
        return "\"" + std::string(name) + "\" is not the name of a question";
    Given parsed;
    std::string_view rest = given.substr(equals + 1);
    // An empty item, as in "A=1,,2" or "A=", refuses the whole answer and leaves earlier answers
    // as they were, since nothing is stored until every item parses.
    while (true) {
        const auto comma = rest.find(',');
        const std::string item(rest.substr(0, comma));
        const std::optional<double> value = ParseNumber(item);
        if (!value)
            return "the answer to " + std::string(name) + " must be a number, not \"" + item + "\"";
        parsed.values.push_back(*value);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    // A name given again replaces its earlier values and starts its askings over from the first.
    answers_.insert_or_assign(std::string(name), std::move(parsed));
    return std::nullopt;
}

double NamedAnswers::Take(std::string_view question, double opening)
{
    const auto found = answers_.find(question);
    if (found == answers_.end())
        return opening;
    Given& given = found->second;
    // Add stores at least one value per name, so size() − 1 does not wrap; values 1,2 give 1, 2,
    // 2, … on successive askings.
    const std::size_t index = std::min(given.taken, given.values.size() - 1);
    ++given.taken;
    return given.values[index];
}

bool NamedAnswers::Exhausted(std::string_view question) const
{
    // A name never given also counts as exhausted.
    const auto found = answers_.find(question);
    return found == answers_.end() || found->second.taken >= found->second.values.size();
}

std::vector<std::string> NamedAnswers::Unasked() const
{
    std::vector<std::string> names;
    for (const auto& [name, given] : answers_)
        if (given.taken == 0)
            names.push_back(name);
    return names;
}

} // namespace qor

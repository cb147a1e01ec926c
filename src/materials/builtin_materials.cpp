/*
 * Holds four fixed lists of material names with one value each, and answers, by list kind, the
 * list's file name, caption and size and each row's name and value. Every row lookup goes through
 * List, which maps a kind to its array as a span, and Entry, which indexes it. The arrays are
 * constexpr with static storage, so the name pointers handed out stay valid for the whole program.
 * Rows are numbered from 0 in the order the arrays are written.
 */
#include "materials/builtin_materials.h"

#include <array>
#include <span>

namespace qor {

namespace {

// One row of a list: its name and its single value in the unit the list's comment gives, so
// specific heat is in cal/(g·°C) rather than SI units.
struct BuiltinMaterial {
    // Names can repeat across lists with different values: "Графит" is 0.75 as an emissivity and
    // 132 as a conductivity.
    const char* name;
    double value;
};

// Names are data: every letter, space and punctuation mark is kept as the lists were issued.
// Emissivity of a surface, dimensionless.
constexpr std::array<BuiltinMaterial, 46> kEmissivity{{
    {"Алюминий, тщательно полированная пластина", 0.05},
    {"Алюминий, сильно окислен", 0.255},
    {"Силуминовое литье(в песчанной форме)", 0.32},
    {"Силуминовое литье(в кокильной форме)", 0.19},
    {"Дюралюминий Д16", 0.3},
    {"Сталь полированная", 0.066},
    {"Сталь листовая холоднокатанная", 0.08},
    {"Сталь листовая сильно окисленная", 0.81},
    {"Сталь различных сортов после окисления", 0.89},
    {"Латунь прокатанная", 0.06},
    {"Латунь прокатанная,обработанная грубым наждаком", 0.2},
    {"Латунь тусклая", 0.22},
    {"Латунь хромированная полированная", 0.075},
    {"Медь торговая шлифованная", 0.03},
    {"Медь шабренная до блеска", 0.072},
    {"Медь; пластина после нагрева до 600 град.", 0.57},
    {"Никель; проволока окисленная", 0.44},
    {"Олово; луженное кровельное железо", 0.075},
    {"Цинк; оцинкованное железо", 0.25},
    {"Хром", 0.08},
    {"Титан", 0.63},
    {"Молибден", 0.105},
    {"Тантал", 0.235},
    {"Вольфрам", 0.1835},
    {"Асбестовый картон,бумага,ткань", 0.95},
    {"Бумага тонкая,наклеенная на лак-ую мет-ую пластинку", 0.92},
    {"Краски эмалевые;лаки различных цветов", 0.92},
    {"Краски матовые различных цветов", 0.94},
    {"Лак черный матовый", 0.97},
    {"Лак белый", 0.65},
    {"Муар серый,черный", 0.885},
    {"Краска защитно-зеленая", 0.9},
    {"Краска бронзавая", 0.51},
    {"Краска алюминиевая", 0.28},
    {"Краски алюм.разной давности с перемен.содерж.алюм.", 0.475},
    {"Алюминиевая фольга без масла", 0.09},
    {"Алюминиевая фольга,покрытая слоем масла", 0.56},
    {"Окиси металлов", 0.6},
    {"Резина", 0.86},
    {"Стекло", 0.9},
    {"Фарфор", 0.92},
    {"Графит", 0.75},
    {"Дерево", 0.93},
    {"Керамика 22ХС", 0.7},
    {"Керамика А-995", 0.49},
    {"Керамика 102", 0.74},
}};

// Thermal conductivity of metals and alloys, W/(m·K).
constexpr std::array<BuiltinMaterial, 42> kConductivity{{
    {"Алюминий", 230},
    {"Магний", 172},
    {"Железо", 95},
    {"Платина", 70},
    {"Медь", 400},
    {"Серебро", 420},
    {"Золото", 310},
    {"Цинк", 110},
    {"Сталь 15", 52.3},
    {"Сталь 45", 45.9},
    {"Сталь 1Х18Н9Т", 15.7},
    {"МА-1", 151.2},
    {"МА-2", 104.7},
    {"МА-5", 83.7},
    {"МЛ-2", 127.9},
    {"МЛ-3", 105.8},
    {"МЛ-5", 75.6},
    {"Томпак ЛТ96", 244.2},
    {"Томпак ЛТ90", 114},
    {"Латунь Л68, Л62", 105.8},
    {"Латунь ЛС59-1В", 104.7},
    {"Латунь ЛО62-1", 98.9},
    {"АМц", 159.3},
    {"АМ4", 125.6},
    {"Д18", 111.6},
    {"Д16", 116.3},
    {"В95", 117.5},
    {"Нихром +10%", 17},
    {"Нихром +20%", 12.2},
    {"Монель-металл", 22.2},
    {"Константан", 21.1},
    {"Копель НМ-56,5", 24.3},
    {"Нейзильбер", 123.5},
    {"Алюмель", 32.7},
    {"Хромель", 16.1},
    {"Манганин", 22.2},
    {"Инвар", 11},
    {"Ковар", 16.7},
    {"Сталь нержавеющая", 14},
    {"БРАЖН10-4-4", 75.2},
    {"БРКМц3-1", 41.9},
    {"БРМц5", 94.2},
}};

// Thermal conductivity of insulators, ceramics, glasses, semiconductors and adhesives, W/(m·K).
constexpr std::array<BuiltinMaterial, 44> kInsulatorConductivity{{
    {"Каучук твердый", 0.159},
    {"Губка резиновая", 0.0547},
    {"Фибролит", 0.099},
    {"Карболит черный", 0.231},
    {"Текстолит", 0.23},
    {"Стеклотекстолит", 0.372},
    {"Плексиглас", 0.184},
    {"Полистирол ПС-1", 0.043},
    {"Гетинакс", 0.122},
    {"Фторопласт Ф4", 0.33},
    {"Асбестовый картон", 0.16},
    {"Фотокерамика", 2.1},
    {"Окись бериллия", 95.25},
    {"Окись алюминия", 27.9},
    {"Окись магния", 33.7},
    {"Окись кремния", 7},
    {"Окись титана", 7},
    {"Силен аморфный", 0.174},
    {"Графит", 132},
    {"Кварц (пер-й) и (парал-й)", 1.035},
    {"Пробковые плиты", 0.042},
    {"Слюда поперек слоев", 0.46},
    {"Компаунд К1", 2.2},
    {"Стекло зерк.", 0.78},
    {"Стекло пирекс", 1.04},
    {"Стекло кварцевое", 1.76},
    {"Плавленный кварц", 9},
    {"С41-1...С48-3", 1.05},
    {"Ситалл СТ32-1", 1.045},
    {"Ситалл СТ33-1", 1.3},
    {"Ситалл СТ35-2", 1.3},
    {"Ситалл СТ50-1", 1.2},
    {"Ситалл СТ90-1", 1.4},
    {"Керамика 22ХС", 13.1},
    {"Поликор", 31.35},
    {"Синтетич. сапфир", 37.5},
    {"Титанат бария", 1.3},
    {"Кремний", 80},
    {"Германий", 55},
    {"Пластмассы", 0.3},
    {"Эбонит", 0.157},
    {"Клеи на основе эпок. смол", 0.3},
    {"Клеи  с кремниевым наполнителем", 2.1},
    {"Клеи теплопроводн.", 4.5},
}};

// Specific heat, cal/(g·°C).
constexpr std::array<BuiltinMaterial, 12> kSpecificHeat{{
    {"Платина", 0.03},
    {"Золото", 0.03},
    {"Свинец", 0.03},
    {"Медь", 0.09},
    {"Цинк", 0.09},
    {"Латунь", 0.09},
    {"Железо", 0.11},
    {"Никель", 0.11},
    {"Стекло", 0.2},
    {"Ртуть", 0.03},
    {"Спирт", 0.57},
    {"Вода", 1},
}};

// The span covers the whole array, so the count is the array's declared size. That size must match
// the rows written, because fewer rows leave trailing entries with a null name and value 0, and
// more rows do not compile.
std::span<const BuiltinMaterial> List(MaterialLibraryKind kind)
{
    switch (kind) {
    case MaterialLibraryKind::Emissivity:
        return kEmissivity;
    case MaterialLibraryKind::Conductivity:
        return kConductivity;
    case MaterialLibraryKind::InsulatorConductivity:
        return kInsulatorConductivity;
    case MaterialLibraryKind::SpecificHeat:
        return kSpecificHeat;
    }
    // Reached only for a value outside the four enumerators; the empty span gives a count of 0 and
    // no valid index.
    return {};
}

const BuiltinMaterial& Entry(MaterialLibraryKind kind, int i)
{
    // i must lie in [0, BuiltinMaterialCount(kind)); span indexing does not check it.
    return List(kind)[static_cast<std::size_t>(i)];
}

} // namespace

const char* MaterialLibraryFileName(MaterialLibraryKind kind)
{
    // Each kind has its own file name; a value outside the enumerators gives an empty string.
    switch (kind) {
    case MaterialLibraryKind::Emissivity:
        return "StepCher.mat";
    case MaterialLibraryKind::Conductivity:
        return "KoifTep.mat";
    case MaterialLibraryKind::InsulatorConductivity:
        return "KoifTepIz.mat";
    case MaterialLibraryKind::SpecificHeat:
        return "UdelTepl.mat";
    }
    return "";
}

const char* MaterialLibraryCaption(MaterialLibraryKind kind)
{
    // The caption for each list; a value outside the enumerators gives an empty string, as for the
    // file name.
    switch (kind) {
    case MaterialLibraryKind::Emissivity:
        return "Степень черноты тела";
    case MaterialLibraryKind::Conductivity:
        return "Коэффициент тпелопроводности";
    case MaterialLibraryKind::InsulatorConductivity:
        return "Коэффициент тпелопроводности изоляционного материала";
    case MaterialLibraryKind::SpecificHeat:
        return "Удельная теплоемкость в кал/г град";
    }
    return "";
}

int BuiltinMaterialCount(MaterialLibraryKind kind)
{
    // The lists hold 12 to 46 rows, so the cast to int cannot overflow.
    return static_cast<int>(List(kind).size());
}

const char* BuiltinMaterialName(MaterialLibraryKind kind, int i)
{
    // The name and value at one index come from the same row, so they belong together.
    return Entry(kind, i).name;
}

double BuiltinMaterialValue(MaterialLibraryKind kind, int i)
{
    // The value is in the list's unit: emissivities here lie in (0, 1], and the values in the
    // other lists are positive.
    return Entry(kind, i).value;
}

} // namespace qor

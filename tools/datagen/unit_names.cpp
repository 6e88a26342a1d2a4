// The villagers' names: section "UnitName" of the translation, with the counts the world reads
// before it asks for the keys.
#include <string>

#include "tools/datagen/datagen.h"

namespace datagen {

namespace {
// The lists may differ in length, as each one's count is taken from its own array.
constexpr const char16_t* kManNames[] = {u"Aldo", u"Bran", u"Corin", u"Dano", u"Edrik", u"Falk", u"Garen", u"Holt"};
constexpr const char16_t* kWomanNames[] = {u"Alva", u"Berit", u"Cora", u"Dalia", u"Enna", u"Freya", u"Greta"};
constexpr const char16_t* kSurnames[] = {u"Ashford", u"Brook", u"Claymoor", u"Dunmere", u"Elmwood", u"Fernhill"};

// Always two characters, so 7 gives "07". It holds for 0 to 99 only: at 100 the first character
// would run past '9'.
std::u16string UnitNameDigits(int n) {
    std::u16string s;
    s += static_cast<char16_t>(u'0' + n / 10);
    s += static_cast<char16_t>(u'0' + n % 10);
    return s;
}

// Widening char by char is enough, because to_string yields only ASCII digits and a sign.
std::u16string UnitNameNumber(int n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

// Taking the array by reference lets the compiler deduce N. Keys count from 1, so eight men give
// MAN_NAME_COUNT=8 and MAN_NAME_01 to MAN_NAME_08.
template <size_t N>
std::u16string UnitNameList(const char16_t* prefix, const char16_t* const (&names)[N]) {
    std::u16string text = std::u16string(prefix) + u"_COUNT=" + UnitNameNumber(static_cast<int>(N)) + u"\r\n";
    for (size_t k = 0; k < N; ++k)
        text += std::u16string(prefix) + u"_" + UnitNameDigits(static_cast<int>(k + 1)) + u"=" + names[k] + u"\r\n";
    return text;
}
}  // namespace

std::u16string UnitNameTexts() {
    return u"[UnitName]\r\n" + UnitNameList(u"MAN_NAME", kManNames) + UnitNameList(u"WOMAN_NAME", kWomanNames) +
           UnitNameList(u"SURNAME", kSurnames) + u"\r\n";
}

}  // namespace datagen

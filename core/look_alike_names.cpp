/*
 * Compares player names by how they look, using ICU's character properties and spoof checker. A
 * search opens one checker, reduces the new name to its skeleton once, then reduces each saved
 * name in turn until one matches. When ICU fails for the new name, the answer is the same as for
 * no match.
 */
#include "look_alike_names.h"

#include "player_file.h"

#include <memory>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

namespace {

struct SpoofCheckerClose
{
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

using SpoofChecker = std::unique_ptr<USpoofChecker, SpoofCheckerClose>;

// The length is passed along, so a null character inside the name does not cut it short.
icu::UnicodeString unicodeOf(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

// The name as UTS #39 reduces it for comparing how it looks; empty when ICU cannot tell.
icu::UnicodeString skeletonOf(const USpoofChecker* checker, const QString& name)
{
    // ICU calls do nothing when handed a status that already holds a failure, so it must start at
    // zero.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(checker, 0, unicodeOf(name), skeleton, &status);
    return U_SUCCESS(status) ? skeleton : icu::UnicodeString();
}

} // namespace

bool drawsNothing(char32_t c)
{
    // Symbols that Unicode gives no property of their own, though fonts draw them blank: the
    // blank braille pattern and the null notehead.
    constexpr char32_t kBlankBraillePattern = 0x2800;
    // This one lies above 0xFFFF, so callers must pass whole code points: half of a surrogate pair
    // would never match.
    constexpr char32_t kNullNotehead = 0x1D159;
    return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           c == kBlankBraillePattern || c == kNullNotehead;
}

// The zero-width space U+200B lacks this property; drawsNothing catches it instead.
bool isBlank(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE);
}

QString lookAlikePlayer(const QStringList& savedFiles, const QString& name, const QString& except)
{
    UErrorCode status = U_ZERO_ERROR;
    const SpoofChecker checker(uspoof_open(&status));
    if (U_FAILURE(status))
        return QString();
    const icu::UnicodeString skeleton = skeletonOf(checker.get(), name);
    // Without this, a saved name whose skeleton also came out empty would count as a match.
    if (skeleton.isEmpty())
        return QString();
    for (const QString& file : savedFiles) {
        if (!file.endsWith(kPlayerFileSuffix))
            continue;
        const QString saved = file.chopped(kPlayerFileSuffix.size());
        // Skips only this entry: a different saved name further on can still match.
        if (saved == name || saved == except)
            continue;
        if (skeletonOf(checker.get(), saved) == skeleton)
            return saved;
    }
    return QString();
}

QString lookAlikeText(const QString& name, const QString& saved)
{
    // Both names go into one arg call, so a "%2" typed inside the first name stays as text.
    return QStringLiteral("Имя «%1» не отличить на вид от имени игрока «%2».").arg(name, saved);
}

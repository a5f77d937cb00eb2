#include "player_file.h"

#include "file_failure.h"
#include "look_alike_names.h"
#include "number_rules.h"
#include "regular_file.h"
#include "rounding.h"
#include "same_file.h"
#include "whole_file_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cmath>
#include <limits>

namespace {

// A player file is three short lines. Only this many bytes from its start are ever read, so a
// huge file costs no more than a small one; what lies beyond cannot belong to the three lines.
constexpr qint64 kMaxLineBytes = 4096;
constexpr qint64 kMaxReadBytes = 3 * kMaxLineBytes;

// Why a character cannot stand in a name, or an empty text when it can. Each of these is
// invisible, or breaks the line, so that two names that look alike would be two players.
QString characterProblem(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return QStringLiteral("В имени игрока не может быть управляющих символов.");
    case QChar::Other_Format:
        return QStringLiteral(
            "В имени игрока не может быть невидимых знаков форматирования и направления письма.");
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return QStringLiteral("В имени игрока не может быть разрывов строк и абзацев.");
    case QChar::Other_Surrogate:
        // Half of a pair: no letter at all, and no file name could spell it.
        return QStringLiteral("В имени игрока не может быть испорченных знаков.");
    default:
        break;
    }
    // Shown as nothing at all (the combining grapheme joiner, the Hangul fillers, variation
    // selectors, the blank braille pattern): "Ан\u034Fна" would be a second «Анна», and
    // "\u2800" alone a player without a name.
    if (drawsNothing(c))
        return QStringLiteral("В имени игрока не может быть невидимых знаков.");
    // A blank of another width, or none, beside the plain space: "Анна\u2009Мария" would look
    // like "Анна Мария".
    if (c != U' ' && isBlank(c))
        return QStringLiteral("Из пробелов в имени игрока может быть только обычный пробел.");
    return QString();
}

// The lines of a player file, read from the bytes it starts with.
class LineReader
{
public:
    explicit LineReader(QByteArray bytes) : bytes_(std::move(bytes))
    {
        // Editors may put a byte-order mark first; the game never writes one.
        if (bytes_.startsWith(kByteOrderMark))
            pos_ = kByteOrderMark.size();
    }

    // The next line without its line end, or nothing when the bytes have ended.
    std::optional<QByteArray> next()
    {
        if (pos_ >= bytes_.size())
            return std::nullopt;
        qsizetype end = bytes_.indexOf('\n', pos_);
        if (end < 0)
            end = bytes_.size();
        QByteArray line = bytes_.mid(pos_, end - pos_);
        pos_ = end + 1;
        while (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

private:
    static inline const QByteArray kByteOrderMark = "\xEF\xBB\xBF";
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

// The number at the start of a line, leading blanks skipped: an optional sign, digits, an optional
// fraction after a period. The rest of the line is ignored. Nothing when no number stands there,
// an infinity when the number is too large for a double.
std::optional<double> leadingNumber(const QByteArray& line)
{
    int pos = 0;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    const int start = pos;
    if (pos < line.size() && (line[pos] == '-' || line[pos] == '+'))
        ++pos;
    const int digitsStart = pos;
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9')
        ++pos;
    if (pos == digitsStart)
        return std::nullopt;
    const QByteArray whole = line.mid(digitsStart, pos - digitsStart);
    if (pos + 1 < line.size() && line[pos] == '.' && line[pos + 1] >= '0' && line[pos + 1] <= '9') {
        ++pos;
        while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9')
            ++pos;
    }
    bool ok = false;
    const double value = line.mid(start, pos - start).toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    // Too many digits for a double: a number beyond every range when its whole part is not 0,
    // else one too small to tell from 0.
    if (whole.count('0') == whole.size())
        return 0.0;
    return line[start] == '-' ? -std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::infinity();
}

// Money and lost hands: an empty line or one without a number gives 0; a number beyond the
// 32-bit range fails and keeps the old value.
void readWholeLine(const QByteArray& line, qint32& target)
{
    const std::optional<double> number = leadingNumber(line);
    if (!number) {
        target = 0;
        return;
    }
    const double whole = roundHalfEven(*number);
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
        return;
    target = qint32(whole);
}

QString wonText(const std::optional<double>& won)
{
    if (!won)
        return QString();
    // Exactly the number read, so that saving never changes the count: the fewest digits that
    // read back as it, without an exponent, and a zero without its sign.
    return *won == 0 ? QStringLiteral("0")
                     : QString::number(*won, 'f', QLocale::FloatingPointShortest);
}

} // namespace

QString playerNameProblem(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Имя игрока не может быть пустым.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("В имени игрока не может быть знаков «/» и «\\».");
    // A hidden file: the list of players would never show it.
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("Имя игрока не может начинаться с точки.");
    // By code point, so that a letter beyond the first 65536 is judged whole, not as two halves.
    char32_t last = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        if (const QString problem = characterProblem(c); !problem.isEmpty())
            return problem;
        last = c;
    }
    // "Анна " and "Анна" look the same in the list; any blank at the end, a no-break one too.
    if (QChar::isSpace(last))
        return QStringLiteral("Имя игрока не может кончаться пробелом.");
    if (!fileNameFitsForSaving(folder, name + kPlayerFileSuffix))
        return QStringLiteral("Имя игрока слишком длинное для имени файла.");
    return QString();
}

QString typedPlayerName(const QString& typed)
{
    return typed.normalized(QString::NormalizationForm_C);
}

QString typedPlayerName(const QString& typed, const QStringList& savedFiles)
{
    const QString name = typedPlayerName(typed);
    for (const QString& file : savedFiles) {
        if (!file.endsWith(kPlayerFileSuffix))
            continue;
        const QString saved = file.chopped(kPlayerFileSuffix.size());
        if (saved == name)
            return name;
        if (saved.normalized(QString::NormalizationForm_C) == name)
            return saved;
    }
    return name;
}

bool staysInFolder(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString playerFilePath(const QString& folder, const QString& name)
{
    // Joined by hand: QDir::filePath takes a name that starts with ":" for a resource path and
    // returns it alone, which put the file in the working folder.
    return QDir(folder).path() + QLatin1Char('/') + name + kPlayerFileSuffix;
}

std::optional<QByteArray> playerFileStart(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    return file.read(kMaxReadBytes);
}

void readPlayerFile(const QString& path, SharedState& state)
{
    const std::optional<QByteArray> bytes = playerFileStart(path);
    if (!bytes)
        return;
    LineReader lines(*bytes);

    if (const auto line = lines.next())
        readWholeLine(*line, state.playerMoney);

    if (const auto line = lines.next()) {
        // An empty line, or text that is no number, leaves the won count without a value; a
        // number beyond every range keeps the old count.
        const std::optional<double> number = leadingNumber(*line);
        if (!number)
            state.gamesWon = std::nullopt;
        else if (std::isfinite(*number))
            state.gamesWon = number;
    }

    if (const auto line = lines.next())
        readWholeLine(*line, state.gamesLost);
}

QByteArray playerFileContents(qint32 money, const std::optional<double>& won, qint32 lost)
{
    QByteArray bytes;
    bytes += QByteArray::number(money) + "\r\n";
    bytes += wonText(won).toLatin1() + "\r\n";
    bytes += QByteArray::number(lost) + "\r\n";
    return bytes;
}

FileOutcome writePlayerFile(const QString& folder, const QString& name, qint32 money,
                            const std::optional<double>& won, qint32 lost)
{
    if (!staysInFolder(name))
        return {false, playerNameProblem(folder, name)};

    const SaveOutcome saved =
        saveWholeFile(playerFilePath(folder, name), playerFileContents(money, won, lost));
    if (saved.ok)
        return {};
    return {false, QStringLiteral("Не удалось сохранить игрока «%1»: %2.").arg(name, saved.reason)};
}

bool savesOverAnotherPlayer(const QString& folder, const QString& name, const QString& own)
{
    const QString path = playerFilePath(folder, name);
    const QFileInfo place(path);
    // A folder of that name is no player; saving over it fails and says so.
    if (!place.isSymLink() && (!place.exists() || place.isDir()))
        return false;
    return own.isEmpty() || !sameFile(path, playerFilePath(folder, own));
}

FileOutcome deletePlayerFile(const QString& folder, const QString& name)
{
    if (!staysInFolder(name))
        return {false, playerNameProblem(folder, name)};

    const QString path = playerFilePath(folder, name);
    const QFileInfo place(path);
    if (!place.exists() && !place.isSymLink())
        return {};
    QFile file(path);
    errno = 0;
    if (file.remove())
        return {};
    return {false, QStringLiteral("Не удалось удалить файл игрока «%1»: %2.")
                       .arg(name, fileFailureReason(errno, file.errorString()))};
}

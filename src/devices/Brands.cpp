/*
 * Answers from two fixed tables which readers a brand runs for litres and for fat, and which extra
 * behaviour it has. Every brand question goes through find, which picks the table by family and
 * returns the matching row or null. The extra behaviour is looked up in the reference table alone,
 * and the analyser questions use no table, only the setting's text.
 */
#include "devices/Brands.h"

namespace kovrel::devices {

namespace {

using R = Reader;

// What a brand does beyond its readers.
enum Does : unsigned {
    // Each flag is a bit of its own, so a row can join several with | and does can test one with
    // &. SEIGNORLAC holds 0x01, 0x02 and 0x10, together 0x13.
    Nothing = 0,
    SavesOnLitres = 0x01,
    StreamsOnScalePort = 0x02,
    CowFatFromStream = 0x04,
    ReadsCans = 0x08,
    TaresOnSecondPort = 0x10,
};

struct Row {
    const char* brand;
    QList<Reader> litres;
    QList<Reader> cowFat;
    QList<Reader> buffaloFat;
    unsigned does = Nothing;
};

const QList<Row>& referenceTable()
{
    // Built once, on the first call, and constant from then on, so the row pointers that find
    // returns stay valid between calls.
    static const QList<Row> rows = {
        {"DILIGENT", {R::LitresLowerW1}, {R::LitresAndFatW}, {R::LitresAndFatW}},
        {"QUIRDELECT", {R::LitresW1Long}, {R::FatF}, {R::FatF}, ReadsCans},
        {"UDFREAD", {R::LitresCustom}, {R::LitresCustom, R::LitresAndFatW}, {R::LitresCustom, R::LitresAndFatW}},
        {"Micro-Tech", {R::LitresW1}, {R::FatPercent}, {R::FatPercent}},
        {"ELECTKESMA", {R::LitresW}, {R::FatPercent}, {R::FatPercent}},
        {"ELECTRO", {R::LitresW}, {R::LitresAndFatW}, {R::LitresAndFatW}},
        {"ELECTROFW", {R::LitresW}, {R::LitresAndFatW}, {R::LitresAndFatW}, CowFatFromStream},
        {"ELECTRO2F", {R::LitresW}, {R::FatW21}, {R::LitresAndFatW}},
        {"ELECT2FATZORVEN", {R::LitresWLong}, {R::FatTwoPos}, {R::FatTwoPos}},
        {"MCS", {R::OutsideLitres}, {R::OutsideFat}, {R::OutsideFat}},
        {"ACE CORP", {R::LitresPlusPrefix}, {R::LitresPlusPrefix}, {R::LitresPlusPrefix}},
        {"ArrowRead", {R::LitresAfterPlus}, {}, {}, TaresOnSecondPort},
        {"VIDEOCON", {R::LitresAfterPlus}, {}, {}},
        {"SEIGNORLAC", {R::LitresAfterPlus}, {}, {}, SavesOnLitres | StreamsOnScalePort | TaresOnSecondPort},
        {"NO", {}, {R::LitresAndFatW}, {R::LitresAndFatW}},
    };
    return rows;
}

// The fat-only screens read the fat alone with "W" where the reference reads litres and fat.
const QList<Row>& fatOnlyTable()
{
    // These rows set no flags, since does never looks here.
    static const QList<Row> rows = {
        {"DILIGENT", {R::LitresLowerW1}, {R::FatW}, {R::FatW}},
        {"UDFREAD", {R::LitresCustom}, {R::LitresCustom, R::FatW}, {R::LitresCustom, R::FatW}},
        {"Micro-Tech", {R::LitresW1}, {R::FatPercent}, {R::FatPercent}},
        {"ELECTKESMA", {R::LitresW}, {R::FatPercent}, {R::FatPercent}},
        {"ELECTRO", {R::LitresW}, {R::FatW}, {R::FatW}},
        {"ELECTRO2F", {R::LitresW}, {R::FatW21}, {R::FatW}},
        {"MCS", {R::OutsideLitres}, {R::OutsideFat}, {R::OutsideFat}},
        {"ACE CORP", {R::LitresPlusPrefix}, {R::LitresPlusPrefix}, {R::LitresPlusPrefix}},
        {"NO", {}, {R::FatW}, {R::FatW}},
    };
    return rows;
}

// The match is exact, with case and blanks counting, and null means the family does not know the
// brand.
const Row* find(Family family, const QString& brand)
{
    // The previous edition knows no two-fat scale.
    if (family == Family::PreviousFatOnly && brand == QLatin1String("ELECTRO2F"))
        return nullptr;
    for (const Row& r : family == Family::Reference ? referenceTable() : fatOnlyTable())
        if (brand == QLatin1String(r.brand))
            return &r;
    return nullptr;
}

bool does(const QString& brand, Does what)
{
    const Row* r = find(Family::Reference, brand);
    return r && (r->does & what) != 0;
}

} // namespace

QList<Reader> litresReaders(Family family, const QString& brand)
{
    const Row* r = find(family, brand);
    return r ? r->litres : QList<Reader>{};
}

// Reference "ELECTRO2F" gives FatW21 for a cow and LitresAndFatW for a buffalo. An empty list can
// mean an unknown brand or a known one without fat readers, such as "ArrowRead".
QList<Reader> fatReaders(Family family, const QString& brand, bool cow)
{
    const Row* r = find(family, brand);
    if (!r)
        return {};
    return cow ? r->cowFat : r->buffaloFat;
}

bool savesOnLitres(const QString& brand)
{
    return does(brand, SavesOnLitres);
}

bool streamsOnScalePort(const QString& brand)
{
    return does(brand, StreamsOnScalePort);
}

bool cowFatFromStream(const QString& brand)
{
    return does(brand, CowFatFromStream);
}

bool readsCans(const QString& brand)
{
    return does(brand, ReadsCans);
}

bool taresOnSecondPort(Family family, const QString& brand)
{
    // The family is tested here because does takes none: without the test "ArrowRead" would answer
    // true on the fat-only screens too.
    return family == Family::Reference && does(brand, TaresOnSecondPort);
}

bool analyserStreams(const QString& scanner)
{
    // Unlike the brand, the scanner setting is trimmed before comparing, so " NO " still means no
    // stream; case still counts.
    return scanner.trimmed() != QLatin1String(kNoStream);
}

bool analyserPolled(const QString& scanner)
{
    return scanner.trimmed() == QLatin1String(kMilkotronic);
}

bool analyserTakesFixedSnf(const QString& scanner)
{
    return scanner.trimmed() == QLatin1String(kLactosure);
}

} // namespace kovrel::devices

// The scrambler for any text, and unscrambling of any stored text.

#include "fuzzcheck.h"
#include "state/reminderrules.h"

#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString text = fuzzText(input, 256);
    const QString scrambled = reminderRules::ScrambleText(text);

    // Unscrambling must restore the original text exactly, for any UTF-8 the fuzzer forms.
    FUZZ_CHECK(reminderRules::UnscrambleText(scrambled) == text);
    // Scrambling must always give the same result for the same text.
    FUZZ_CHECK(reminderRules::ScrambleText(text) == scrambled);
    FUZZ_CHECK(scrambled.isEmpty() == text.isEmpty());
    // Only the sixteen letters A to P may appear in scrambled text.
    for (const QChar c : scrambled)
        FUZZ_CHECK(c >= QLatin1Char('A') && c <= QLatin1Char('P'));

    // Arbitrary stored bytes are unscrambled only to check that this returns; the result is not
    // checked.
    const std::string stored = input.ConsumeRemainingBytesAsString();
    (void)reminderRules::UnscrambleText(QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())));
    return 0;
}

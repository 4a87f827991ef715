// The settings text for any bytes in the file, and any value set in it.

#include "files/settingsfile.h"
#include "fuzzcheck.h"

#include <QByteArray>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString section = fuzzText(input, 16);
    const QString key = fuzzText(input, 16);
    const QString value = fuzzText(input, 32);
    const QString otherSection = fuzzText(input, 16);
    const QString otherKey = fuzzText(input, 16);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QByteArray text(bytes.data(), static_cast<qsizetype>(bytes.size()));

    IniText ini(text);
    FUZZ_CHECK(ini.toBytes() == text);
    const QString otherBefore = ini.value(otherSection, otherKey);

    if (!ini.setValue(section, key, value)) {
        FUZZ_CHECK(ini.toBytes() == text);
        return 0;
    }
    // What was set reads back, also from the text as written; nothing else
    // changes.
    const QString stored = QString::fromUtf8(value.toUtf8());
    FUZZ_CHECK(ini.value(section, key) == stored);
    const IniText written(ini.toBytes());
    FUZZ_CHECK(written.value(section, key) == stored);
    FUZZ_CHECK(written.toBytes() == ini.toBytes());
    if (otherSection.toUtf8() != section.toUtf8() || otherKey.toUtf8() != key.toUtf8())
        FUZZ_CHECK(written.value(otherSection, otherKey) == otherBefore);
    return 0;
}

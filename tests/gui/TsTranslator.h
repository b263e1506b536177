#pragma once

#include <QString>
#include <QTranslator>

#include <map>
#include <utility>

namespace velmora::test {

// The English translation as the repository keeps it, installed straight from its .ts files:
// the tests see what the program will show without depending on how the build compiles them.
// A text is translated only under the context and source text the file names, as the compiled
// translation would be, so a text marked under the wrong context stays in Russian here too.
class TsTranslator : public QTranslator
{
public:
    // Reads every .ts file of the folder; false when one cannot be read.
    bool LoadFolder(const QString &folder);

    bool isEmpty() const override { return texts_.empty(); }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
        int n) const override;

private:
    bool LoadFile(const QString &path);

    std::map<std::pair<QString, QString>, QString> texts_;
};

// The folder of the repository's English translations.
QString EnglishTranslationsFolder();

// Whether the text has a letter of the Cyrillic script: a text the translation missed.
bool HasCyrillic(const QString &text);

// The repository's English translation installed for as long as it lives, for the windows'
// texts and the core's alike.
class EnglishInstalled
{
public:
    EnglishInstalled();
    ~EnglishInstalled();
    EnglishInstalled(const EnglishInstalled &) = delete;
    EnglishInstalled &operator=(const EnglishInstalled &) = delete;

    // False when the files could not be read or hold no translation.
    bool Loaded() const { return loaded_; }

private:
    TsTranslator translator_;
    bool loaded_ = false;
};

} // namespace velmora::test

/*
 * Reads Qt's .ts files into a map from context and source text to translation, and answers Qt's
 * lookups from that map. EnglishInstalled ties it together: it loads the folder, installs the
 * translator in the application and gives the core a function that asks Qt, so both get their
 * texts from the same map. Its destructor undoes both steps.
 */
#include "TsTranslator.h"

#include "core/text/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace velmora::test {

bool TsTranslator::LoadFolder(const QString &folder)
{
    const QDir dir(folder);
    // Stops at the first file that fails; texts read before it stay. A folder without .ts files
    // counts as success, which is why EnglishInstalled also asks isEmpty().
    for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files))
        if (!LoadFile(dir.filePath(name)))
            return false;
    return true;
}

namespace {

// The text of a source or translation element: a character the file cannot hold as text (a
// carriage return) stands there as <byte value="xd"/>.
QString ElementText(QXmlStreamReader &xml)
{
    // Starts with the reader on the opening tag and leaves it on the closing one. The end of a
    // byte element must not end the text around it.
    QString text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            // "xd" loses its x, and "d" read as hexadecimal is 13, the carriage return.
            text += QChar(value.mid(1).toUShort(nullptr, 16));
        } else if (token == QXmlStreamReader::EndElement && xml.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

} // namespace

bool TsTranslator::LoadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    // Context and source carry over from element to element: one name serves all messages after
    // it, and each translation belongs to the source read last.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = ElementText(xml);
        } else if (name == QLatin1String("source")) {
            source = ElementText(xml);
        } else if (name == QLatin1String("translation")) {
            const bool unfinished
                = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = ElementText(xml);
            // Unfinished and empty entries are left out, so their texts stay in the source
            // language.
            if (!unfinished && !text.isEmpty())
                texts_[{context, source}] = text;
        }
    }
    return !xml.hasError();
}

QString TsTranslator::translate(
    const char *context, const char *sourceText, const char * /*disambiguation*/, int /*n*/) const
{
    const auto found = texts_.find({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
    // A null string tells Qt that this translator has no answer; Qt then tries the others and
    // finally returns the source text.
    return found == texts_.end() ? QString() : found->second;
}

QString EnglishTranslationsFolder()
{
    // The translations lie beside the examples at the top of the repository.
    return QStringLiteral(VELMORA_EXAMPLES_DIR "/../translations/en");
}

namespace {

std::string TranslateWithQt(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

EnglishInstalled::EnglishInstalled()
{
    loaded_ = translator_.LoadFolder(EnglishTranslationsFolder()) && !translator_.isEmpty();
    QCoreApplication::installTranslator(&translator_);
    InstallTranslation(TranslateWithQt);
}

EnglishInstalled::~EnglishInstalled()
{
    // The core's function goes first, since it asks Qt, which still holds the translator until the
    // next line.
    InstallTranslation(nullptr);
    QCoreApplication::removeTranslator(&translator_);
}

bool HasCyrillic(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

} // namespace velmora::test

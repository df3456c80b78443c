#include "page/fileinclude.h"

#include "app/core/windowtexts.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "page/freetext.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "settings/settings.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace Page {

namespace {

void reportTooLong(PageContext& page)
{
    const QString text = WindowTexts::Text(QStringLiteral("WndStatistics.LocErrorFileTooLong"));
    if (page.app.Flag_CmdQuit) {
        // A run that ends by itself must not wait for a click; one that shows its
        // windows shows the box like any other generation.
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    page.prompt.message(text);
}

} // namespace

void Section33_FileInclude(PageContext& page)
{
    const QString folder = page.settings.Settings_Get_String(33, QStringLiteral("FilePath"));
    if (folder.isEmpty())
        return;
    const QString name = page.settings.Settings_Get_String(33, QStringLiteral("FileName"));
    if (name.isEmpty())
        return;
    // Only an existing, readable regular file: a folder, device or pipe named by
    // the settings is passed over in silence like a missing file.
    const QFileInfo info(folder + name);
    if (!info.exists() || !info.isFile() || !info.isReadable())
        return;
    if (info.size() >= kIncludeFileLimit) {
        reportTooLong(page);
        return;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Never more than the limit is read, also when the file has grown since it was
    // measured; reaching the limit means it is too long after all.
    const QByteArray bytes = file.read(kIncludeFileLimit);
    file.close();
    if (bytes.size() >= kIncludeFileLimit) {
        reportTooLong(page);
        return;
    }
    const QString content = QString::fromUtf8(bytes);
    if (content.isEmpty())
        return;
    if (page.settings.Settings_Get_Boolean(33, QStringLiteral("AnalyzeText"))) {
        FreeSectionMarkup(page, content, QStringLiteral("fileinclude"));
        return;
    }
    for (const QString& line : FreeTextLines(content)) {
        page.Statistic_AddLine(line);
        page.yield();
    }
    page.Statistic_AddLine(u"<br /><br />");
}

void registerFileIncludeSection(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section33_FileInclude"), &Section33_FileInclude);
}

} // namespace Page

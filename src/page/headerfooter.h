#pragma once
// The frame of every page: style block, hidden generation date, statistics header,
// outer table and coloured frame with the headline; the footer with the data dates,
// the generation time and the credits, which closes the frame again.

#include <QString>

class PageContext;

namespace Page {

// The program's product page and its caching-points explanation on the maker's web host.
QString ProductPageAddress();
QString CachingPointsAddress();
// Outside services credited in the footer.
QString GeocachingHomeAddress();
QString FlagProviderAddress();

// A text from the imported file made safe as element content: "<" and ">" become
// entities, everything else (the entities the import keeps included) is unchanged.
QString escapeText(const QString& text);

void Statistic_AddHeader(PageContext& page);
void Statistic_AddFooter(PageContext& page);

} // namespace Page

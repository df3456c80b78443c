#include "windows/main/controlrecords.h"

namespace MainWindow {

using namespace Controls;

const std::vector<Record>& laterControlRecords()
{
    // Controls 61 to 225, in creation order.
    static const std::vector<Record> records = {};
    return records;
}

} // namespace MainWindow

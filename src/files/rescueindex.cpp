#include "files/rescueindex.h"

#include "platform/formats/filesmode.h"
#include "platform/host/recordfile.h"

namespace morvane {

namespace {

// Each record: the rescue's path, a NUL, the file's path, a NUL; no host path holds a NUL.
constexpr char Field = '\0';
constexpr size_t MostRead = size_t{1} << 20;  // an index is a few records; a larger one is read in part

std::string IndexBeside(const std::string& rescueName) {
    const char* index = UnixNames() ? ".morvane-rescues" : "MORVANE.RSQ";
    size_t cut = rescueName.find_last_of(UnixNames() ? "/" : "\\:");
    return (cut == std::string::npos ? "" : rescueName.substr(0, cut + 1)) + index;
}

}  // namespace

std::string RecordedName(const std::string& fileName) { return AbsoluteHostPath(fileName); }

void RecordRescue(const std::string& rescueName, const std::string& fileName) {
    std::string rescue = RecordedName(rescueName), file = RecordedName(fileName);
    if (!rescue.empty() && !file.empty()) AppendRecord(IndexBeside(rescueName), rescue + Field + file + Field);
}

std::optional<std::string> RescuedFile(const std::string& rescueName) {
    std::optional<std::string> records = ReadRecords(IndexBeside(rescueName), MostRead);
    std::string rescue = RecordedName(rescueName);
    if (!records || rescue.empty()) return std::nullopt;
    std::optional<std::string> latest;
    for (size_t at = 0; at < records->size();) {
        size_t middle = records->find(Field, at);
        size_t stop = middle == std::string::npos ? std::string::npos : records->find(Field, middle + 1);
        if (stop == std::string::npos) break;
        if (records->compare(at, middle - at, rescue) == 0) latest = records->substr(middle + 1, stop - middle - 1);
        at = stop + 1;
    }
    return latest;
}

}  // namespace morvane

/*
 * Converts between a list of named records and the bytes of a package. Packing a folder runs
 * collectFolder and then build, which wraps each record as an object, serialises the whole list as
 * one value and compresses it in one piece; read undoes these steps in reverse. The functions
 * share no state, and the keys "fileName" and "data" must stay the same in build and read.
 */
#include "tools/pakwriter/PackageWriter.h"

#include "tools/common/ToolFiles.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace tools::pakwriter {

void PackageWriter::checkName(const std::string& name)
{
    const std::string problem = tools::ToolFiles::relativeNameProblem(name);
    if (!problem.empty()) throw base::ArgumentError("package record name \"" + name + "\": " + problem);
}

std::string PackageWriter::build(const std::vector<PackageRecord>& records)
{
    std::vector<base::Value> list;
    list.reserve(records.size());
    for (const PackageRecord& r : records) {
        // One bad name throws here, before anything is serialised, so no partial package comes
        // back.
        checkName(r.fileName);
        auto bytes = std::make_shared<base::ByteArray>(r.data);
        list.push_back(base::Value::object({{"fileName", r.fileName}, {"data", base::Value(bytes)}}));
    }
    base::ByteArray out;
    out.writeObject(base::Value::array(std::move(list)));
    out.compress("zlib");
    return std::string(out.view());
}

std::vector<PackageRecord> PackageWriter::collectFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder)) throw base::IOError("not a folder: " + folder.string());
    std::vector<PackageRecord> records;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        // The link test is needed because is_regular_file follows links and would accept a link to
        // a file.
        if (it->is_symlink() || !it->is_regular_file()) continue;
        // generic_string puts "/" between folder names on every platform, the form checkName
        // expects.
        const std::string name = fs::relative(it->path(), folder).generic_string();
        std::ifstream in(it->path(), std::ios::binary);
        if (!in) throw base::IOError("cannot read " + it->path().string());
        records.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
    }
    // Directory iteration has no fixed order; sorting gives the same record order on each run. The
    // comparison is by character code, so "B.txt" comes before "a.txt".
    std::sort(records.begin(), records.end(),
              [](const PackageRecord& a, const PackageRecord& b) { return a.fileName < b.fileName; });
    return records;
}

std::vector<PackageRecord> PackageWriter::read(const std::string& bytes)
{
    base::ByteArray in(bytes);
    in.uncompress("zlib");
    const base::Value list = in.readObject();
    if (!list.isArray()) throw base::Error("the package does not hold a list of records");
    std::vector<PackageRecord> records;
    list.forEachElement([&](const base::Value& record) {
        const auto data = record.get("data").asByteArray();
        // A record whose data is not a byte array is kept, with empty data.
        records.push_back({record.get("fileName").toString(), data ? std::string(data->view()) : std::string()});
    });
    return records;
}

} // namespace tools::pakwriter

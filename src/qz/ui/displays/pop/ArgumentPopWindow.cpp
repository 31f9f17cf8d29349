/*
 * Writes the making call to the ordered log, then turns the argument list into text lines, one per
 * element, which the base window is given to show.
 */
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

#include "qz/common/Debug.h"
#include "qz/ui/data/ManagerSupport.h"

#include <utility>
#include <vector>

namespace qz::ui::displays::pop {

// Bases are initialised before members, so className is still whole when the base reads it.
ArgumentPopWindow::ArgumentPopWindow(std::string className)
    : LeastPopWindow(className, "", {}), className_(std::move(className))
{
}

void ArgumentPopWindow::construct(const base::Value& args)
{
    recordCall("new", args);
    std::vector<std::string> lines;
    args.forEachElement([&lines](const base::Value& arg) {
        lines.push_back(qz::common::Debug::dataText(data::ManagerSupport::plain(arg), 0));
    });
    setArguments(std::move(lines));
}

} // namespace qz::ui::displays::pop

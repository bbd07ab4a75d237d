/*
 * Collects MD5s until each task of a choice has an entry, then hands out the report's parameters
 * and drops the choice.
 */
#include "transfer/window/ConfirmReports.h"

#include "base/Json.h"

#include <algorithm>

std::optional<std::string> ConfirmReports::Add(int files, int devices, std::vector<Task> tasks) {
    Choice choice{.files = files, .devices = devices, .tasks = std::move(tasks)};
    if (choice.tasks.empty())
        return Parameters(choice);
    m_choices.push_back(std::move(choice));
    return std::nullopt;
}

std::optional<std::string> ConfirmReports::Known(int taskId, const std::string& md5) {
    // A choice that already has an entry for the task is passed over, so a second call for it
    // changes nothing there.
    const auto choice = std::ranges::find_if(m_choices, [taskId](const Choice& each) {
        return !each.md5s.contains(taskId) &&
               std::ranges::any_of(each.tasks, [taskId](const Task& task) { return task.taskId == taskId; });
    });
    if (choice == m_choices.end())
        return std::nullopt;
    // An empty MD5 is stored too: it completes the choice, and Parameters leaves that name out.
    choice->md5s[taskId] = md5;
    if (choice->md5s.size() < choice->tasks.size())
        return std::nullopt;
    std::string parameters = Parameters(*choice);
    m_choices.erase(choice);
    return parameters;
}

std::string ConfirmReports::Parameters(const Choice& choice) {
    std::vector<std::string> names;
    for (const Task& task : choice.tasks)
        if (const auto md5 = choice.md5s.find(task.taskId); md5 != choice.md5s.end() && !md5->second.empty())
            names.push_back(task.name + "_" + md5->second);
    // The names go in as text: a JSON array written to a string inside the outer object.
    return base::WriteJson(base::JsonObject(
        {{"fileNum", choice.files}, {"padNum", choice.devices}, {"fileNames", base::WriteJson(base::ToJson(names))}}));
}

// The report of each choice of local files that the user confirmed: the files' names with the MD5s that the upload
// engine finds as it checks them, so that no file is read again for a report. A choice is reported once each of its
// tasks has its MD5 or has gone without one. Plain model; UI thread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class ConfirmReports {
public:
    struct Task {
        int taskId;
        std::string name;
    };

    // `files` paths were confirmed for `devices` devices, and these tasks made of them, in the paths' order. The
    // report's parameters at once when no task was made.
    std::optional<std::string> Add(int files, int devices, std::vector<Task> tasks);
    // The task's MD5, empty when it went without one. The parameters of the report that this completes.
    std::optional<std::string> Known(int taskId, const std::string& md5);
    void Clear() { m_choices.clear(); }

private:
    struct Choice {
        int files = 0;
        int devices = 0;
        std::vector<Task> tasks;
        std::map<int, std::string> md5s;
    };

    static std::string Parameters(const Choice& choice);

    std::vector<Choice> m_choices;
};

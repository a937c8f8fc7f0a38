// Answers the next save-file dialog of the test's thread the way a user would: types a name and
// presses Save, or presses Cancel. A CBT hook sees the dialog when it is activated.
#pragma once
#include <windows.h>

#include <string>

class SaveDialogDriver {
public:
    // An empty name presses Cancel.
    explicit SaveDialogDriver(std::string strName);
    ~SaveDialogDriver();
    SaveDialogDriver(const SaveDialogDriver&) = delete;
    SaveDialogDriver& operator=(const SaveDialogDriver&) = delete;

    bool Answered() const { return m_bAnswered; }
    // The name the dialog offered.
    const std::string& Offered() const { return m_strOffered; }

private:
    static LRESULT CALLBACK CbtHook(int nCode, WPARAM wParam, LPARAM lParam);
    void Answer(HWND hDialog, HWND hName);

    std::string m_strName;
    std::string m_strOffered;
    bool m_bAnswered = false;
    HHOOK m_hHook;
};

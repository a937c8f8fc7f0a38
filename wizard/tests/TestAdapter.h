// A concrete adapter for the tests of the adapter base and of the lines that ask their adapter.
#pragma once
#include <vector>

#include "BriAdapter.h"

namespace wizard_test {

class TestAdapter : public CBriAdapter {
public:
    explicit TestAdapter(int modelCode = 7) { m_modelCode = modelCode; }
    CBriLineConfig* CreateLine(int) override { return nullptr; }
    int GetLineCount() override { return m_lines.GetSize(); }
    int Load() override { return 0; }
    int WriteAll() override { return 0; }
    void WriteReport(std::ostream&) override {}
    using CBriAdapter::StartSession;

    std::vector<int> pictures;  // every summary handed to the status picture

protected:
    void OnLineSummaryChanged(int summary) override { pictures.push_back(summary); }
};

}  // namespace wizard_test

// Binds a PC Card's device page to its adapter: each activation reads the modem's port and the
// card's Plug and Play ID anew.
#pragma once
#include "BriPcmciaAdapter.h"
#include "BriPcmciaDevPage.h"
// After the page: the node machinery takes the class library's declarations from it.
#include "BriPageNodeOf.h"

class CBriPcmciaDevNode : public CBriPageNodeOf<CBriPcmciaDevPage, CBriAdapter> {
public:
    CBriPcmciaDevNode(const char* name, CBriPcmciaAdapter* pAdapter)
        : CBriPageNodeOf(name, pAdapter), m_pAdapter(pAdapter) {}

protected:
    void LoadPage() override {
        m_modelCode = m_pAdapter->GetModelCode();
        m_bitmapId = m_pAdapter->GetSidePicture();
        m_strPort = m_pAdapter->m_probe.GetPortName();
        m_strPnpId = m_pAdapter->m_pnpId;
    }

private:
    CBriPcmciaAdapter* m_pAdapter;
};

#include "DeviceDocument.h"

// The device document and the statistics form are not part of the program yet: without them the
// shell makes neither the trace template nor the statistics template, and no document is a
// device document.
CRuntimeClass* DeviceDocumentClass() {
    return nullptr;
}

CRuntimeClass* StatisticsFormClass() {
    return nullptr;
}

BOOL IsDeviceDocument(CDocument*) {
    return FALSE;
}

CTraceStore* DeviceDocumentStore(CDocument*) {
    return nullptr;
}

BOOL DeviceDocumentKeepsAddedItemVisible(CDocument*) {
    return FALSE;
}

void DeviceDocumentRecordArrived(CDocument*, CaptureBlock*) {}

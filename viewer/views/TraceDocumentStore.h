// The record store behind a trace window's views: the live device document's, or the saved-log
// document's; null for any other document or none.
#pragma once

class CDocument;
class CTraceStore;

CTraceStore* TraceDocumentStore(CDocument* pDoc);

#pragma once

/// The method table as XML: one "method" for each server method the client calls.
extern const char* const DX_Webservice_FUNCTION_XML;

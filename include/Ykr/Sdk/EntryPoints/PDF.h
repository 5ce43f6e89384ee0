#pragma once

#include <Ykr/Sdk/PDF.h>
#include <Ykr/Sdk/PDF3D.h>
#include <Ykr/Sdk/PDFGraphics.h>
#include <Ykr/Sdk/PDFWidgets.h>
#include <Ykr/Sdk/RW.h>

// clang-format off
#define YKR_PDF_ENTRY_POINTS(X) \
    X(YkrPDFPageFieldListAddItem, YkrStatus(YkrHandle page, const char* name, const char* first, const char* second)) \
    X(YkrPDFDocumentAddJavascriptFromString, YkrStatus(YkrHandle document, const char* first, const char* second)) \
    X(YkrPDFPageFieldSetActionJavascriptFromString, YkrStatus(YkrHandle page, const char* name, const char* script)) \
    X(YkrPDFPageFieldSetActionJavascript, YkrStatus(YkrHandle page, const char* name, YkrPDFEEventActionType event, const char* script)) \
    X(YkrPDFDocumentSetActionJavascript, YkrStatus(YkrHandle document, YkrPDFEEventActionType event, const char* script)) \
    X(YkrPDFPageSetActionJavascript, YkrStatus(YkrHandle page, YkrPDFEEventActionType event, const char* script)) \
    X(YkrPDF3DAnnotSetActionJavascript, YkrStatus(YkrHandle page, YkrHandle annotation, YkrPDFEEventActionType event, const char* script)) \
    X(YkrPDFDocumentAddImageAsIcon, YkrStatus(YkrHandle document, YkrHandle image, const char* name)) \
    X(YkrPDFDocumentAddImageAsIcon2, YkrUnknownPrototype) \
    X(YkrPDFGetBOMInfo, YkrStatus(YkrHandle modelFile, YkrHandle helper, int flag, std::int32_t* count, YkrPDFBomElementInfoData** elements, YkrPDF3DNodesReferencesData** references)) \
    X(YkrPDFFreeBOMInfo, YkrUnknownPrototype) \
    X(YkrPDFGetModelFileNodes, YkrStatus(YkrHandle modelFile, YkrHandle helper, YkrPDFModelFileNodesData** nodes)) \
    X(YkrPDFCheckBoxCreate, YkrCreateIn<YkrPDFCheckBoxData>) \
    X(YkrPDFPageInsertCheckBox, YkrStatus(YkrHandle page, YkrHandle widget, const YkrPDFRectData* position)) \
    X(YkrPDFRadioButtonCreate, YkrCreateIn<YkrPDFRadioButtonData>) \
    X(YkrPDFPageInsertRadioButton, YkrStatus(YkrHandle page, YkrHandle widget, const YkrPDFRectData* position)) \
    X(YkrPDFListBoxCreate, YkrCreateIn<YkrPDFListBoxData>) \
    X(YkrPDFPageInsertListBox, YkrStatus(YkrHandle page, YkrHandle widget, const YkrPDFRectData* position)) \
    X(YkrPDFDropDownListCreate, YkrCreateIn<YkrPDFDropDownListData>) \
    X(YkrPDFPageInsertDropDownList, YkrStatus(YkrHandle page, YkrHandle widget, const YkrPDFRectData* position)) \
    X(YkrPDFDefineViewCarousel, YkrUnknownPrototype) \
    X(YkrPDF3DViewCarouselCreate, YkrCreateIn<YkrPDF3DViewCarouselData>) \
    X(YkrPDFPageInsert3DViewCarousel, YkrStatus(YkrHandle page, YkrHandle carousel)) \
    X(YkrPDFDefineSlideTable, YkrUnknownPrototype) \
    X(YkrPDFDefineSlideTable2, YkrUnknownPrototype) \
    X(YkrPDFSlideTableLinkTo3DNodes, YkrUnknownPrototype) \
    X(YkrPDFScrollTableCreate, YkrCreateIn<YkrPDFScrollTableData>) \
    X(YkrPDFPageInsertScrollTable, YkrStatus(YkrHandle page, YkrHandle table, std::int32_t x, std::int32_t y)) \
    X(YkrPDFDataTableCreate, YkrCreateIn<YkrPDFDataTableData>) \
    X(YkrPDFDataTable3DViewsCreate, YkrStatus(YkrHandle document, YkrHandle artwork, YkrHandle modelFile, std::uint16_t value, const YkrPDFTable3DViewsData* description, YkrHandle* created)) \
    X(YkrPDFObjectDataTableCreate, YkrUnknownPrototype) \
    X(YkrPDFDataTableSetInitIndex, YkrStatus(YkrHandle table, std::uint32_t index)) \
    X(YkrPDFDataRelationshipCreate, YkrStatus(YkrHandle document, const YkrPDFDataRelationshipData* relationship)) \
    X(YkrPDFPageGetDataFilterFromDropDownListField, YkrStatus(YkrHandle page, const char* name, YkrHandle* filter)) \
    X(YkrPDF3DAnnotGet3DNodeScene, YkrStatus(YkrHandle annotation, YkrHandle* nodeScene)) \
    X(YkrPDF3DAnnotGet3DViewList, YkrStatus(YkrHandle annotation, YkrHandle* viewList)) \
    X(YkrPDFTextFieldBindToTable, YkrStatus(YkrHandle widget, YkrHandle table, std::int32_t value)) \
    X(YkrPDFScrollTableBindToTable, YkrStatus(YkrHandle widget, YkrHandle table, std::int32_t count, const std::int32_t* columns)) \
    X(YkrPDFListBoxBindToTable, YkrStatus(YkrHandle widget, YkrHandle table, std::int32_t value)) \
    X(YkrPDFDropDownListBindToTable, YkrStatus(YkrHandle widget, YkrHandle table, std::int32_t value)) \
    X(YkrPDF3DNodeSceneBindToTable, YkrStatus(YkrHandle nodeScene, YkrHandle table, std::int32_t value)) \
    X(YkrPDF3DViewListBindToTable, YkrStatus(YkrHandle viewList, YkrHandle table)) \
    X(YkrPDF3DViewCarouselBindToTable, YkrStatus(YkrHandle carousel, YkrHandle table)) \
    X(YkrPDFDataFilterWidgetBindToTable, YkrStatus(YkrHandle filter, YkrHandle table, std::int32_t count, const std::int32_t* values, const char* text)) \
    X(YkrPDFButtonBindToTable, YkrStatus(YkrHandle widget, YkrHandle table, std::int32_t count, const std::int32_t* columns)) \
    X(YkrPDFWidgetSetTargetBehaviour, YkrStatus(YkrHandle first, YkrHandle second, YkrPDFEWidgetTargetBehaviour behaviour)) \
    X(YkrPDF3DAnnotActivatePMICrossHighlightAndSelect, YkrUnknownPrototype) \
    X(YkrPDF3DViewListEnableViewTransitions, YkrUnknownPrototype) \
    X(YkrPDFCheckBoxSetForFitSelectedMode, YkrUnknownPrototype) \
    X(YkrPDFDocumentUpdateData, YkrStatus(YkrHandle document, const char* firstText, int firstNumber, int secondNumber, YkrHandle modelFile, const YkrRWParamsExportPrcData* params, YkrHandle* helper, const YkrPDF3DArtworkData2* artwork, const YkrPDF3DAnnotData* annotation, int flag, const YkrPDFViewData* view, const char* secondText, const char* thirdText)) \
    X(YkrPDFLayerCreate, YkrCreateIn<YkrPDFLayerData>) \
    X(YkrPDFLayerGet, YkrGet<YkrPDFLayerData>) \
    X(YkrPDFDocumentGetNumberLayers, YkrStatus(YkrHandle document, int* count)) \
    X(YkrPDFDocumentGetLayer, YkrStatus(YkrHandle document, int index, YkrHandle* layer)) \
    X(YkrPDFDocumentGetLayerByName, YkrStatus(YkrHandle document, const char* name, YkrHandle* layer)) \
    X(YkrPDFDocumentSetLayersRBGroup, YkrStatus(YkrHandle document, std::uint32_t count, const YkrHandle* layers)) \
    X(YkrPDFFieldSetLayer, YkrStatus(YkrHandle field, YkrHandle layer)) \
    X(YkrPDFImageSetLayer, YkrStatus(YkrHandle image, YkrHandle layer)) \
    X(YkrPDFPageInsertTableAndSetLayer, YkrStatus(YkrHandle page, YkrHandle table, int x, int y, YkrHandle layer)) \
    X(YkrPDFPageInsertTextAndSetLayer, YkrStatus(YkrHandle page, YkrHandle text, int x, int y, YkrHandle layer)) \
    X(YkrPDFPageInsertScrollTableAndSetLayer, YkrStatus(YkrHandle page, YkrHandle table, std::int32_t x, std::int32_t y, YkrHandle layer)) \
    X(YkrPDFGetStreams, YkrStatus(const char* path, std::uint32_t value, YkrStream3DPDFData** streams, std::int32_t* count)) \
    X(YkrPDFInitializePDFLib, YkrUnknownPrototype) \
    X(YkrPDFInitializePDFLibAndResourceDirectory, YkrStatus(const char* directory)) \
    X(YkrPDFTerminatePDFLib, YkrStatus()) \
    X(YkrPDFCheckPDFLibInitialization, YkrStatus(YkrBool* initialized)) \
    X(YkrPDFWidgetGetType, YkrStatus(YkrHandle widget, YkrPDFEWidgetType* type)) \
    X(YkrPDFDocumentCreateEmpty, YkrStatus(YkrHandle* created)) \
    X(YkrPDFDocumentCreateFromPDFFile, YkrStatus(const char* path, YkrHandle* created)) \
    X(YkrPDFDocumentCreateUniquePage, YkrUnknownPrototype) \
    X(YkrPDFDocumentCreateUniquePage2, YkrUnknownPrototype) \
    X(YkrPDFDocumentGetUniquePage, YkrUnknownPrototype) \
    X(YkrPDFDocumentGetNumberPages, YkrStatus(YkrHandle document, int* count)) \
    X(YkrPDFDocumentGetPage, YkrStatus(YkrHandle document, int index, YkrHandle* page)) \
    X(YkrPDFDocumentRemovePages, YkrStatus(YkrHandle document, int first, int last)) \
    X(YkrPDFDocumentAppendNewPage, YkrUnknownPrototype) \
    X(YkrPDFDocumentAppendNewPage2, YkrStatus(YkrHandle document, const YkrPDFPageData2* data, YkrHandle* page)) \
    X(YkrPDFDocumentAppendPageFromPDFFile, YkrUnknownPrototype) \
    X(YkrPDFDocumentAppendPageFromPDFFileEx, YkrStatus(YkrHandle document, const char* path, int flag, void** output)) \
    X(YkrPDFDocumentAppendPageFromPDFFileAndSuffixFields, YkrUnknownPrototype) \
    X(YkrPDFDocumentSetInformation, YkrStatus(YkrHandle document, const YkrPDFDocumentInformationData* information)) \
    X(YkrPDFDocumentSetCustomProperty, YkrStatus(YkrHandle document, const char* key, const char* value)) \
    X(YkrPDFDocumentSetPassword, YkrUnknownPrototype) \
    X(YkrPDFDocumentSetDocumentPermissions, YkrUnknownPrototype) \
    X(YkrPDFDocumentSetPasswordSecurity, YkrStatus(YkrHandle document, const char* firstPassword, const char* secondPassword, unsigned int flags, YkrPDFEEncryptContent content)) \
    X(YkrPDFDocumentAddFileAttachment, YkrStatus(YkrHandle document, const char* first, const char* second)) \
    X(YkrPDFDocumentSave, YkrUnknownPrototype) \
    X(YkrPDFDocumentSaveEx, YkrStatus(YkrHandle document, int flags, const char* path)) \
    X(YkrPDFDocumentClose, YkrStatus(YkrHandle document)) \
    X(YkrPDFDocumentEmbedFont, YkrStatus(YkrHandle document, const char* first, const char* second, YkrPDFELanguage language)) \
    X(YkrPDFFontCheck, YkrStatus(const char* name, YkrBool* supported, char** text)) \
    X(YkrPDFTextCreate, YkrUnknownPrototype) \
    X(YkrPDFTextCreateEx, YkrCreateIn<YkrPDFTextDataEx>) \
    X(YkrPDFTextGetWidth, YkrUnknownPrototype) \
    X(YkrPDFPageInsertText, YkrStatus(YkrHandle page, YkrHandle text, int x, int y)) \
    X(YkrPDFPageInsertTextInTable, YkrStatus(YkrHandle page, YkrHandle table, YkrHandle text, int row, int column)) \
    X(YkrPDFImageCreate, YkrCreateIn<YkrPDFImageData>) \
    X(YkrPDFImageCreateFromFile, YkrUnknownPrototype) \
    X(YkrPDFImageCreateFromStream, YkrUnknownPrototype) \
    X(YkrPDFPageInsertImage, YkrStatus(YkrHandle page, YkrHandle image, int x, int y)) \
    X(YkrPDFPageInsertImage2, YkrUnknownPrototype) \
    X(YkrPDFLinkCreate, YkrCreateIn<YkrPDFLinkData>) \
    X(YkrPDFPageInsertLink, YkrStatus(YkrHandle page, YkrHandle link, const YkrPDFRectData* position)) \
    X(YkrPDFPageInsertLinkInTable, YkrStatus(YkrHandle page, YkrHandle table, YkrHandle link, int row, int column)) \
    X(YkrPDFTableCreate, YkrCreateIn<YkrPDFTableData>) \
    X(YkrPDFPageInsertTable, YkrStatus(YkrHandle page, YkrHandle table, int x, int y)) \
    X(YkrPDFPageGetFields, YkrStatus(YkrHandle page, std::int32_t* count, YkrHandle** fields)) \
    X(YkrPDFPageGetField, YkrStatus(YkrHandle page, const char* name, YkrHandle* field)) \
    X(YkrPDFFieldGetInformation, YkrGet<YkrPDFFieldData>) \
    X(YkrPDFWidgetGetPosition, YkrStatus(YkrHandle widget, YkrPDFRectDData* position)) \
    X(YkrPDFWidgetGetName, YkrStatus(YkrHandle widget, char** name)) \
    X(YkrPDFPageFieldSetVisibility, YkrStatus(YkrHandle page, const char* name, int visibility)) \
    X(YkrPDF3DArtworkCreate, YkrUnknownPrototype) \
    X(YkrPDF3DArtworkCreate2, YkrCreateIn<YkrPDF3DArtworkData2>) \
    X(YkrPDF3DAnnotCreate, YkrCreateIn<YkrPDF3DAnnotData>) \
    X(YkrPDFPageInsert3DAnnot, YkrStatus(YkrHandle page, YkrHandle annotation, const YkrPDFRectData* position)) \
    X(YkrPDFPageFieldSet3DAnnot, YkrStatus(YkrHandle page, const char* name, YkrHandle annotation)) \
    X(YkrPDF3DStreamCreateFromModelFileAsPRC, YkrStatus(YkrHandle document, YkrHandle modelFile, const YkrRWParamsExportPrcData* params, YkrHandle* stream, YkrHandle* helper)) \
    X(YkrPDF3DStreamCreateFromModelFileAsU3D, YkrStatus(YkrHandle document, YkrHandle modelFile, const YkrRWParamsExportU3DData* params, YkrHandle* stream)) \
    X(YkrPDF3DStreamCreateFromFile, YkrStatus(YkrHandle document, const char* path, int flag, YkrHandle* stream)) \
    X(YkrPDFMakeSnapshotFromModelFile, YkrStatus(YkrHandle modelFile, const YkrPDFSnapshotOptionsData* options, const char* path)) \
    X(YkrPDFViewCreate, YkrCreateIn<YkrPDFViewData>) \
    X(YkrPDF3DArtworkAddView, YkrStatus(YkrHandle artwork, YkrHandle view)) \
    X(YkrPDF3DArtworkGetViews, YkrStatus(YkrHandle artwork, std::uint32_t* count, YkrHandle** views)) \
    X(YkrPDFViewGetExternalName, YkrStatus(YkrHandle view, char** name)) \
    X(YkrPDF3DArtworkGetBoundingSphere, YkrStatus(YkrHandle artwork, double* radius, YkrVector3dData* center)) \
    X(YkrPDFAnimKeyFrameCreate, YkrCreate<YkrPDFAnimKeyFrameData>) \
    X(YkrPDFTargetEntityCreate, YkrCreate<YkrPDFTargetEntityData>) \
    X(YkrPDFGetEntitiesFromName, YkrStatus(YkrHandle modelFile, std::uint32_t count, const char* const* names, const std::int32_t* indexes, YkrHandle*** handles, std::uint32_t** counts)) \
    X(YkrPDFAnimMotionCreate, YkrUnknownPrototype) \
    X(YkrPDFAnimMotionCreate2, YkrCreate<YkrPDFAnimMotionData2>) \
    X(YkrPDFAnimationCreate, YkrCreate<YkrPDFAnimationData>) \
    X(YkrPDF3DArtworkEditAnimationJavascript, YkrStatus(YkrHandle artwork, const char* script, int flag)) \
    X(YkrPDFButtonCreate, YkrCreateIn<YkrPDFButtonData>) \
    X(YkrPDFPageInsertButton, YkrStatus(YkrHandle page, YkrHandle widget, const YkrPDFRectData* position)) \
    X(YkrPDFPageInsertButtonInTable, YkrStatus(YkrHandle page, YkrHandle table, YkrHandle widget, std::int32_t row, std::int32_t column)) \
    X(YkrPDFPageFieldButtonSetLabel, YkrStatus(YkrHandle page, const char* name, const char* label)) \
    X(YkrPDFButtonSetLabel, YkrStatus(YkrHandle button, const char* label)) \
    X(YkrPDFPageFieldButtonSetIcon, YkrStatus(YkrHandle page, const char* name, YkrHandle icon)) \
    X(YkrPDFButtonSetIcon, YkrStatus(YkrHandle button, YkrHandle image)) \
    X(YkrPDFTextFieldCreate, YkrCreateIn<YkrPDFTextFieldData>) \
    X(YkrPDFPageInsertTextField, YkrStatus(YkrHandle page, YkrHandle widget, const YkrPDFRectData* position)) \
    X(YkrPDFPageInsertTextFieldInTable, YkrStatus(YkrHandle page, YkrHandle table, YkrHandle widget, std::int32_t row, std::int32_t column)) \
    X(YkrPDFPageFieldTextSetValue, YkrStatus(YkrHandle page, const char* name, const char* value)) \
    X(YkrPDFTextFieldSetValue, YkrStatus(YkrHandle field, const char* value)) \
    X(YkrPDFDigitalSignatureCreate, YkrCreateIn<YkrPDFDigitalSignatureData>) \
    X(YkrPDFPageInsertDigitalSignature, YkrStatus(YkrHandle page, YkrHandle widget, const YkrPDFRectData* position)) \
    X(YkrPDFPageDrawRectangle, YkrStatus(YkrHandle page, const YkrPDFGraphicRectangleData* rectangle)) \
    X(YkrPDFPageDrawLine, YkrStatus(YkrHandle page, const YkrPDFGraphicLineData* line)) \
    X(YkrPDFPageDrawArc, YkrStatus(YkrHandle page, const YkrPDFGraphicArcData* arc)) \
    X(YkrPDFPageDrawBezierCurve, YkrStatus(YkrHandle page, const YkrPDFGraphicBezierCurveData* curve)) \
    X(YkrPDFPageDrawCompositePath, YkrStatus(YkrHandle page, const YkrPDFGraphicCompositePathData* path)) \
    X(YkrPDFActionSetViewCreate, YkrCreate<YkrPDFActionSetViewData>) \
    X(YkrPDFActionStartAnimationCreate, YkrCreate<YkrPDFActionStartAnimationData>) \
    X(YkrPDFActionPauseAnimationCreate, YkrCreate<YkrPDFActionPauseAnimationData>) \
    X(YkrPDFActionResumeAnimationCreate, YkrCreate<YkrPDFActionResumeAnimationData>) \
    X(YkrPDFActionSetRenderingStyleCreate, YkrCreate<YkrPDFActionSetRenderingStyleData>) \
    X(YkrPDFActionLaunchURLCreate, YkrCreate<YkrPDFActionLaunchURLData>) \
    X(YkrPDFButtonAddAction, YkrStatus(YkrHandle button, YkrHandle action)) \
    X(YkrPDFLinkAddAction, YkrStatus(YkrHandle link, YkrHandle action)) \
    X(YkrPDFDocumentExportAsImage, YkrStatus(YkrHandle document, int number, double factor, YkrPDFEImageFormat format, const char* path, int* result)) \
    X(YkrPDFRichMediaAnnotCreateFromFile, YkrUnknownPrototype) \
    X(YkrPDFPageInsertRichMediaAnnot, YkrUnknownPrototype) \
    X(YkrPDFDocumentExportToWebFormat, YkrStatus(YkrHandle document, const YkrRWParamsExportHtmlData* params, const char* first, const char* second, int flags)) \
    X(YkrPDFInitPlugIn, YkrUnknownPrototype) \
    X(YkrPDFDocumentCreateFromPDDoc, YkrUnknownPrototype) \
    X(YkrPDFDocumentGetPageFromPDPage, YkrUnknownPrototype) \
    X(YkrPDFPageGetNumber3DStreams, YkrUnknownPrototype) \
    X(YkrPDFPageGet3DStreamData, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotGet3DStreamData, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotGet3DAnnotName, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotHas3DAnnotUID, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotGet3DAnnotUID, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotSet3DAnnotUID, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotGetViewUID, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotGetJavascriptChunk, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotSetJavascriptChunk, YkrUnknownPrototype) \
    X(YkrPDFPageFieldGetActionJavascript, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotAddJavascriptStandardEventOn3dAnnot, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotAddJavascriptClippingPlaneCalculationOn3dAnnot, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotAddJavascriptHelper, YkrUnknownPrototype) \
    X(YkrPDFDocumentAddJavascriptHelper, YkrUnknownPrototype) \
    X(YkrPDFFree, YkrUnknownPrototype) \
    X(YkrPDFDocumentStorePrivateData, YkrUnknownPrototype) \
    X(YkrPDFDocumentReadPrivateData, YkrUnknownPrototype) \
    X(YkrPDFDocumentReadXml, YkrUnknownPrototype) \
    X(YkrPDFDefineBomScrollTable, YkrUnknownPrototype) \
    X(YkrPDFDefineSlideTableWithActions, YkrUnknownPrototype) \
    X(YkrPDFGetViewNameList, YkrUnknownPrototype) \
    X(YkrPDFDefineViewCarouselFromXml, YkrUnknownPrototype) \
    X(YkrPDFDefineSlideTableFromXml, YkrUnknownPrototype) \
    X(YkrPDFDefineSearchFromXml, YkrUnknownPrototype) \
    X(YkrPDFRemoveBomScrollTable, YkrUnknownPrototype) \
    X(YkrPDFRemoveViewCarousel, YkrUnknownPrototype) \
    X(YkrPDFRemoveSearch, YkrUnknownPrototype) \
    X(YkrPDFRemoveLanguageSelector, YkrUnknownPrototype) \
    X(YkrPDFPageFieldModifyActionSequence, YkrUnknownPrototype) \
    X(YkrPDFDocumentAddImageStreamAsIcon, YkrUnknownPrototype) \
    X(YkrPDFDocumentGetImageIconAsStream, YkrUnknownPrototype) \
    X(YkrPDFDocumentGetEveryImageName, YkrUnknownPrototype) \
    X(YkrPDFDocumentDeleteImageName, YkrUnknownPrototype) \
    X(YkrPDFPageFieldButtonSetIconFromStream, YkrUnknownPrototype) \
    X(YkrPDFPageRemoveTable, YkrUnknownPrototype) \
    X(YkrPDFRemovePDFLayoutPageData, YkrUnknownPrototype) \
    X(YkrPDFFind3DAnnotFromUID, YkrUnknownPrototype) \
    X(YkrPDFGetModelFileAttributesInfo, YkrUnknownPrototype) \
    X(YkrPDFGetModelFilePMIAttributesInfo, YkrUnknownPrototype) \
    X(YkrPDFFreeModelFileAttributesInfo, YkrUnknownPrototype) \
    X(YkrPDFUpdatePdfTranslationDataFromTrFileContent, YkrUnknownPrototype) \
    X(YkrPDFUpdateLabelPdfTranslationDataFromFileContent, YkrUnknownPrototype) \
    X(YkrPDFGetTypeOfAnnotation, YkrUnknownPrototype) \
    X(YkrPDFGenerateJavascriptDocumentHandler, YkrUnknownPrototype) \
    X(YkrPDF3DAnnotGenerateJavascriptHelper, YkrUnknownPrototype) \
    X(YkrPDFUpdateDocumentDataWithViews, YkrUnknownPrototype) \
    X(YkrPDFUpdateDocumentFromXml, YkrUnknownPrototype) \
    X(YkrPDFUpdateTextFieldsData, YkrUnknownPrototype) \
    X(YkrPDFGetBOMInfoFromRead, YkrUnknownPrototype) \
    X(YkrPDFFreeBOMInfoElementInfo, YkrStatus(std::int32_t count, YkrPDFBomElementInfoData** elements)) \
    X(YkrPDFFreeBOMInfoNodesReferences, YkrStatus(std::int32_t count, YkrPDF3DNodesReferencesData** references)) \
    X(YkrPDFDocumentUpdateDataWithXML, YkrUnknownPrototype) \
    X(YkrPDFGetModelFileNodesFromRead, YkrUnknownPrototype) \
    X(YkrPDFGetModelFileNodesFromWrite, YkrUnknownPrototype) \
    X(YkrPDFFreeModelFileNodes, YkrUnknownPrototype) \
    X(YkrPDFDataTableGetData, YkrUnknownPrototype) \
    X(YkrPDFLabelPDF, YkrUnknownPrototype) \
    X(YkrPDFGetMetaData, YkrUnknownPrototype) \
    X(YkrPDFDumpXML, YkrUnknownPrototype) \
    X(YkrPDFUpdateViewsFromModelFile, YkrUnknownPrototype) \
    X(YkrPDFGetPartsNamesFromReader, YkrUnknownPrototype)
// clang-format on

YKR_PDF_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)

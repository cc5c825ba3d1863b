<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The gallery host's English texts, by text id. A demo that shows a text id adds
     it here (sorted by id); the screenshot run names the ids a demo misses. -->
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="ID_Account_Verification_Tips">
        <source>For your account security, verify your identity first.</source>
        <translation>For your account security, verify your identity first.</translation>
    </message>
    <message id="ID_AgentDeleteConfirmContent">
        <source>The agent is removed from your list.</source>
        <translation>The agent is removed from your list.</translation>
    </message>
    <message id="ID_AgentDeleteConfirmTitle">
        <source>Delete this agent?</source>
        <translation>Delete this agent?</translation>
    </message>
    <message id="ID_AgentInAgent">
        <source>Add an agent</source>
        <translation>Add an agent</translation>
    </message>
    <message id="ID_AiCmdExample_AuxilaryCam">
        <source>Turn on the second camera</source>
        <translation>Turn on the second camera</translation>
    </message>
    <message id="ID_AiCmdExample_Award">
        <source>Give everyone a star</source>
        <translation>Give everyone a star</translation>
    </message>
    <message id="ID_AiCmdExample_Dice">
        <source>Roll the dice</source>
        <translation>Roll the dice</translation>
    </message>
    <message id="ID_AiCmdExample_ForExample">
        <source>Try saying: %1</source>
        <translation>Try saying: %1</translation>
    </message>
    <message id="ID_AiCmdExample_RandomSelect">
        <source>Pick a student at random</source>
        <translation>Pick a student at random</translation>
    </message>
    <message id="ID_AiCmdExample_SaveZpk">
        <source>Save the board</source>
        <translation>Save the board</translation>
    </message>
    <message id="ID_AiCmdExample_ScreenShare">
        <source>Share my screen</source>
        <translation>Share my screen</translation>
    </message>
    <message id="ID_AiCmdExample_SmallBlackboard">
        <source>Open the small blackboard</source>
        <translation>Open the small blackboard</translation>
    </message>
    <message id="ID_AiCmdExample_Stopwatch">
        <source>Open the stopwatch</source>
        <translation>Open the stopwatch</translation>
    </message>
    <message id="ID_AiCmdExample_Timer">
        <source>Start a five-minute timer</source>
        <translation>Start a five-minute timer</translation>
    </message>
    <message id="ID_AiCmdExample_ToPen">
        <source>Switch to the pen</source>
        <translation>Switch to the pen</translation>
    </message>
    <message id="ID_AIVoice_AsrAwakeTip">
        <source>Say the wake word to talk to the assistant</source>
        <translation>Say the wake word to talk to the assistant</translation>
    </message>
    <message id="ID_AiVoice_Listening">
        <source>Listening...</source>
        <translation>Listening...</translation>
    </message>
    <message id="ID_AIVoice_MicSet">
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message id="ID_AIVoice_MoxiSet">
        <source>Assistant settings</source>
        <translation>Assistant settings</translation>
    </message>
    <message id="ID_AIVoice_SoundFeedback">
        <source>Spoken replies</source>
        <translation>Spoken replies</translation>
    </message>
    <message id="ID_AIVoice_TextFeedback">
        <source>Text replies</source>
        <translation>Text replies</translation>
    </message>
    <message id="ID_Assistant_LoadFailed">
        <source>The page could not be loaded</source>
        <translation>The page could not be loaded</translation>
    </message>
    <message id="ID_Vu_AddGoods">
        <source>Put goods on sale</source>
        <translation>Put goods on sale</translation>
    </message>
    <message id="ID_Vu_BuySuccess">
        <source>Buy success</source>
        <translation>Buy success</translation>
    </message>
    <message id="ID_Vu_NoGoodsOnSale">
        <source>No goods are on sale yet.</source>
        <translation>No goods are on sale yet.</translation>
    </message>
    <message id="ID_Vu_NothingOnSaleTip">
        <source>Nothing is on sale: put goods up below.</source>
        <translation>Nothing is on sale: put goods up below.</translation>
    </message>
    <message id="ID_Vu_OperationTryAgainLater">
        <source>Please try again in a moment.</source>
        <translation>Please try again in a moment.</translation>
    </message>
    <message id="ID_Vu_Selling">
        <source>On sale </source>
        <translation>On sale </translation>
    </message>
    <message id="ID_Vu_Tembrix">
        <source>Class shop</source>
        <translation>Class shop</translation>
    </message>
    <message id="ID_Vu_WaitSell">
        <source>Off sale </source>
        <translation>Off sale </translation>
    </message>
    <message id="ID_Vu_scrollEnd">
        <source>That is all</source>
        <translation>That is all</translation>
    </message>
    <message id="ID_borderbarwidget_OpenFile">
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message id="ID_Byte">
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message id="ID_Cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="ID_Cancle">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="ID_CcreenShot_Cancel">
        <source>Cancel the screenshot</source>
        <translation>Cancel the screenshot</translation>
    </message>
    <message id="ID_CcreenShot_DragLeftButton">
        <source>Drag with the left button to select</source>
        <translation>Drag with the left button to select</translation>
    </message>
    <message id="ID_CcreenShot_Start">
        <source>Finish the screenshot</source>
        <translation>Finish the screenshot</translation>
    </message>
    <message id="ID_ChatMsgView_Tip1">
        <source>Your message could not be sent. Please try again later.</source>
        <translation>Your message could not be sent. Please try again later.</translation>
    </message>
    <message id="ID_ClearBoard_BtnClear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="ID_ClearBoard_BtnNotClear">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="ID_ClearBoard_PromptClearFinish">
        <source>Board cleared</source>
        <translation>Board cleared</translation>
    </message>
    <message id="ID_ClearBoard_PromptEmpty">
        <source>Choose what to clear</source>
        <translation>Choose what to clear</translation>
    </message>
    <message id="ID_ClearBoard_Title">
        <source>Clear the board</source>
        <translation>Clear the board</translation>
    </message>
    <message id="ID_Close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="ID_CloseNoticeWidget_NoPrompt">
        <source>Don't show this again</source>
        <translation>Don't show this again</translation>
    </message>
    <message id="ID_Cloud_files">
        <source>Cloud files</source>
        <translation>Cloud files</translation>
    </message>
    <message id="ID_CloudDiskFolderList_SelectFolder">
        <source>Select a folder</source>
        <translation>Select a folder</translation>
    </message>
    <message id="ID_ClusterInfo_ClassQRC">
        <source>Class QR code</source>
        <translation>Class QR code</translation>
    </message>
    <message id="ID_CommonCountriesRegions">
        <source>Common countries and regions</source>
        <translation>Common countries and regions</translation>
    </message>
    <message id="ID_Confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="ID_Delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="ID_Done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="ID_Email_Input">
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message id="ID_EnterCode">
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message id="ID_ESCToQuit">
        <source>Press Esc to quit</source>
        <translation>Press Esc to quit</translation>
    </message>
    <message id="ID_ExclusiveLearningSpaceIsReady">
        <source>Your own learning space is ready</source>
        <translation>Your own learning space is ready</translation>
    </message>
    <message id="ID_ExploreKnowledgeOcean">
        <source>Explore an ocean of knowledge</source>
        <translation>Explore an ocean of knowledge</translation>
    </message>
    <message id="ID_filecirclewidget_LocalFile">
        <source>Local file</source>
        <translation>Local file</translation>
    </message>
    <message id="ID_Files">
        <source>Open a file</source>
        <translation>Open a file</translation>
    </message>
    <message id="ID_FileType">
        <source>File type</source>
        <translation>File type</translation>
    </message>
    <message id="ID_FrameSelection">
        <source>Box select</source>
        <translation>Box select</translation>
    </message>
    <message id="ID_FreeSelection">
        <source>Free select</source>
        <translation>Free select</translation>
    </message>
    <message id="ID_Gestureguide_DoublefingerAdjustmentProgress">
        <source>Swipe with two fingers to move through the video</source>
        <translation>Swipe with two fingers to move through the video</translation>
    </message>
    <message id="ID_Gestureguide_DoublefingerAdjustmentVolume">
        <source>Swipe up or down with two fingers to change the volume</source>
        <translation>Swipe up or down with two fingers to change the volume</translation>
    </message>
    <message id="ID_Gestureguide_DoublefingerZooming">
        <source>Pinch with two fingers to zoom</source>
        <translation>Pinch with two fingers to zoom</translation>
    </message>
    <message id="ID_GoodEducationHappensHere">
        <source>Good education happens here</source>
        <translation>Good education happens here</translation>
    </message>
    <message id="ID_HttpBridgeError_QueryQRCodeStatus">
        <source>The QR code state could not be read</source>
        <translation>The QR code state could not be read</translation>
    </message>
    <message id="ID_Iknow">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="ID_ImproveYourGrade">
        <source>Tell us your grade</source>
        <translation>Tell us your grade</translation>
    </message>
    <message id="ID_ImproveYourTeachingSubject">
        <source>Tell us what you teach</source>
        <translation>Tell us what you teach</translation>
    </message>
    <message id="ID_kivgestureguidewidget_DonotRemindMeToday">
        <source>Do not remind me today</source>
        <translation>Do not remind me today</translation>
    </message>
    <message id="ID_kivgrabwidget_And">
        <source> and the </source>
        <translation> and the </translation>
    </message>
    <message id="ID_kivgrabwidget_MaxHeight">
        <source>maximum height</source>
        <translation>maximum height</translation>
    </message>
    <message id="ID_kivgrabwidget_MaxWidth">
        <source>maximum width</source>
        <translation>maximum width</translation>
    </message>
    <message id="ID_kivgrabwidget_MinHeight">
        <source>minimum height</source>
        <translation>minimum height</translation>
    </message>
    <message id="ID_kivgrabwidget_MinWidth">
        <source>minimum width</source>
        <translation>minimum width</translation>
    </message>
    <message id="ID_kivqrcodegenerating_Generating">
        <source>Generating...</source>
        <translation>Generating...</translation>
    </message>
    <message id="ID_Launcher_LoginByPassword">
        <source>Log in with password</source>
        <translation>Log in with password</translation>
    </message>
    <message id="ID_Loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="ID_LocalRecord_HasXToUpload_PleaseContactAdminToUploadVideo">
        <source>Some %1 are not uploaded yet. Ask your administrator to upload the videos.</source>
        <translation>Some %1 are not uploaded yet. Ask your administrator to upload the videos.</translation>
    </message>
    <message id="ID_LocalRecord_ViewRecordClassReplay">
        <source>View class replay</source>
        <translation>View class replay</translation>
    </message>
    <message id="ID_MatchYouBetterFeaturesAndServices">
        <source>We will match features and services to you</source>
        <translation>We will match features and services to you</translation>
    </message>
    <message id="ID_max">
        <source>Maximise</source>
        <translation>Maximise</translation>
    </message>
    <message id="ID_MessageBox_Warning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="ID_min">
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message id="ID_modifytel_GetCode">
        <source>Get code</source>
        <translation>Get code</translation>
    </message>
    <message id="ID_MyCloudDisk">
        <source>My cloud disk</source>
        <translation>My cloud disk</translation>
    </message>
    <message id="ID_Next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="ID_NONETITLE_LocalRecord_LocalRecordFile">
        <source>local recordings</source>
        <translation>local recordings</translation>
    </message>
    <message id="ID_NoSearchResults">
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message id="ID_Notice_CheckNetwork">
        <source>Check your network and try again</source>
        <translation>Check your network and try again</translation>
    </message>
    <message id="ID_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="ID_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="ID_Ok_d">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="ID_OnlyTeacherCanEdit">
        <source>Only the teacher can edit</source>
        <translation>Only the teacher can edit</translation>
    </message>
    <message id="ID_Open_Cloud_Login">
        <source>Scan with the app to open your cloud files</source>
        <translation>Scan with the app to open your cloud files</translation>
    </message>
    <message id="ID_Open_LocalFile">
        <source>Open a file on this computer</source>
        <translation>Open a file on this computer</translation>
    </message>
    <message id="ID_PhoneNumber_InPut">
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message id="ID_PhoneNumber_Voice">
        <source>voice code</source>
        <translation>voice code</translation>
    </message>
    <message id="ID_QRRGenerate_GenerateFail">
        <source>The QR code could not be made</source>
        <translation>The QR code could not be made</translation>
    </message>
    <message id="ID_Reach">
        <source>Reached the </source>
        <translation>Reached the </translation>
    </message>
    <message id="ID_Refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="ID_reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="ID_Repeat_reGet">
        <source>Get again </source>
        <translation>Get again </translation>
    </message>
    <message id="ID_Requesting">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="ID_Restart1">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="ID_Restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="ID_SAVE">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="ID_SaveFile">
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message id="ID_SaveToClouddisk">
        <source>Save to cloud disk</source>
        <translation>Save to cloud disk</translation>
    </message>
    <message id="ID_Sbb_SaveAs">
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message id="ID_Sbb_SaveLocation">
        <source>Save to</source>
        <translation>Save to</translation>
    </message>
    <message id="ID_Screenshot">
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message id="ID_screenshotmenu_hideBlackboard">
        <source>Screenshot and hide blackboard</source>
        <translation>Screenshot and hide blackboard</translation>
    </message>
    <message id="ID_screenshotmenu_hideChatWindow">
        <source>Screenshot and hide chat window</source>
        <translation>Screenshot and hide chat window</translation>
    </message>
    <message id="ID_screenshotmenu_UploadByQRC">
        <source>Upload by QR code</source>
        <translation>Upload by QR code</translation>
    </message>
    <message id="ID_Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="ID_Select_EducationLevel_Subject">
        <source>Select your school stage and subject</source>
        <translation>Select your school stage and subject</translation>
    </message>
    <message id="ID_SelectEducationLevel">
        <source>Select your school stage</source>
        <translation>Select your school stage</translation>
    </message>
    <message id="ID_SelectFiles_Class">
        <source>Select class files</source>
        <translation>Select class files</translation>
    </message>
    <message id="ID_SelectGrade">
        <source>Select your grade</source>
        <translation>Select your grade</translation>
    </message>
    <message id="ID_SelectIdentity">
        <source>Select your identity</source>
        <translation>Select your identity</translation>
    </message>
    <message id="ID_SelectTeachingSubject">
        <source>Select the subject you teach</source>
        <translation>Select the subject you teach</translation>
    </message>
    <message id="ID_SelectYourIdentity">
        <source>Select your identity</source>
        <translation>Select your identity</translation>
    </message>
    <message id="ID_SelectYourRealIdentity">
        <source>Choose the identity that fits you, so we can set things up for you.</source>
        <translation>Choose the identity that fits you, so we can set things up for you.</translation>
    </message>
    <message id="ID_StartLearningJourney">
        <source>Start the learning journey</source>
        <translation>Start the learning journey</translation>
    </message>
    <message id="ID_TemBrixBox_ButtonFinish">
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message id="ID_UploadFailed">
        <source>Upload failed</source>
        <translation>Upload failed</translation>
    </message>
    <message id="ID_UserInfo_Section">
        <source>School stage</source>
        <translation>School stage</translation>
    </message>
    <message id="ID_UserInfo_Subject">
        <source>Subject taught</source>
        <translation>Subject taught</translation>
    </message>
    <message id="ID_VoiceAI_Mute">
        <source>Your microphone is off</source>
        <translation>Your microphone is off</translation>
    </message>
    <message id="ID_VoiceAI_NeedUseLocalMic">
        <source>Use this computer's microphone to talk to the assistant</source>
        <translation>Use this computer's microphone to talk to the assistant</translation>
    </message>
    <message id="ID_VoiceGetCode_Tip">
        <source>No text message? Get a</source>
        <translation>No text message? Get a</translation>
    </message>
    <message id="ID_WelcomeUser">
        <source>Welcome, %1!</source>
        <translation>Welcome, %1!</translation>
    </message>
    <message id="ID_widgetinroom_Title">
        <source>Classroom</source>
        <translation>Classroom</translation>
    </message>
    <message id="ID_MeetingChatList_Hours">
        <source>h</source>
        <translation>h</translation>
    </message>
    <message id="ID_minutes">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="ID_hours">
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message id="ID_LMS_Course_OnlySupportSomeLessonDuration">
        <source>Lessons up to %1 %2. </source>
        <translation>Lessons up to %1 %2. </translation>
    </message>
    <message id="ID_LMS_Course_OnlySupportSomeLessonDurationHourMin">
        <source>Lessons up to %1 %2 %3 %4. </source>
        <translation>Lessons up to %1 %2 %3 %4. </translation>
    </message>
    <message id="ID_NONETITLE_LMSCourse_Upgrade">
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message id="ID_LMS_Course_ToUse">
        <source> for more</source>
        <translation> for more</translation>
    </message>
    <message id="ID_lmsCreateCourse_UnitTheme">
        <source>Unit theme</source>
        <translation>Unit theme</translation>
    </message>
    <message id="ID_CreateClass_NoUnit">
        <source>No unit theme</source>
        <translation>No unit theme</translation>
    </message>
    <message id="ID_LMS_Share_SupportCommitHomework">
        <source>Hand in</source>
        <translation>Hand in</translation>
    </message>
    <message id="ID_LMS_Share_CopyXiaoChengXu">
        <source>Copy code</source>
        <translation>Copy code</translation>
    </message>
    <message id="ID_LMS_Share_CopyQrCode">
        <source>Copy QR</source>
        <translation>Copy QR</translation>
    </message>
    <message id="ID_ShareToTemBrix">
        <source>Share in the app</source>
        <translation>Share in the app</translation>
    </message>
    <message id="ID_copylink">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="ID_ClusterInfoDisplay_Task">
        <source>Homework</source>
        <translation>Homework</translation>
    </message>
    <message id="ID_LMS_Share_LongPressScanCommitHomework">
        <source>Hold to scan</source>
        <translation>Hold to scan</translation>
    </message>
    <message id="ID_Common_DeadLineTime">
        <source>Deadline</source>
        <translation>Deadline</translation>
    </message>
    <message id="ID_kivconvertwsldwidget_ConvertToCloudSlideing">
        <source>Turning the document into editable courseware</source>
        <translation>Turning the document into editable courseware</translation>
    </message>
    <message id="ID_kivconvertwsldwidget_ConvertToXdocTips">
        <source>Turning the document into an online document</source>
        <translation>Turning the document into an online document</translation>
    </message>
    <message id="ID_Online_Converting">
        <source>Converting</source>
        <translation>Converting</translation>
    </message>
</context>
</TS>

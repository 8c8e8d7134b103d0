<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>Nuvel</name>
        <message>
            <source> Date or Time out of Range!</source>
            <extracomment>string 290</extracomment>
            <translation> 日期或時間超出範圍！</translation>
        </message>
        <message>
            <source> Please insert new password</source>
            <extracomment>string 6126</extracomment>
            <translation> 請輸入新密碼</translation>
        </message>
        <message>
            <source>%d Blocks Used</source>
            <extracomment>string 313</extracomment>
            <translation>已用 %d 個功能塊</translation>
        </message>
        <message>
            <source>&amp;About Kavo Wexl</source>
            <translation>關於 Kavo Wexl(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Accessorise Toolbar</source>
            <translation>附件工具列(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>排列圖示(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Bottom-&gt;Right</source>
            <translation>下-&gt;右(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>重疊顯示(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Close	Ctrl+F4</source>
            <translation>關閉(&amp;C)	Ctrl+F4</translation>
        </message>
        <message>
            <source>&amp;Configuration</source>
            <translation>組態(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Controller</source>
            <translation>控制器(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Controller Toolbar</source>
            <translation>控制器工具列(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>複製(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Copy	Ctrl+C</source>
            <translation>複製(&amp;C)	Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>刪除(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Delete	Del</source>
            <translation>刪除(&amp;D)	Del</translation>
        </message>
        <message>
            <source>&amp;Diagnosis of Kavo Wexl</source>
            <translation>Kavo Wexl 診斷(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Disconnect Line</source>
            <translation>中斷線路(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Display front</source>
            <translation>置於頂層(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>編輯(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>檔案(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Fill gradual color</source>
            <translation>漸層填充(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>尋找(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>說明(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>語言(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Left-&gt;Bottom</source>
            <translation>左-&gt;下(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>連線(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Modify Output Status</source>
            <translation>修改輸出狀態(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;New	Ctrl+N</source>
            <translation>開新檔案(&amp;N)	Ctrl+N</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <translation>開啟(&amp;O)...	Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <translation>貼上(&amp;P)	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Print...	Ctrl+P</source>
            <translation>列印(&amp;P)...	Ctrl+P</translation>
        </message>
        <message>
            <source>&amp;Read from Controller</source>
            <translation>從控制器讀取(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Restore	Ctrl+Y</source>
            <translation>取消復原(&amp;R)	Ctrl+Y</translation>
        </message>
        <message>
            <source>&amp;Right-&gt;Top</source>
            <translation>右-&gt;上(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>執行(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <translation>儲存(&amp;S)	Ctrl+S</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>狀態列(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>並排顯示(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>工具列(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Top-&gt;Left</source>
            <translation>上-&gt;左(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Undo	Ctrl+Z</source>
            <translation>復原(&amp;U)	Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>檢視(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Voice Module</source>
            <translation>語音模組(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>視窗(&amp;W)</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>縮放(&amp;Z)</translation>
        </message>
        <message>
            <source>12 Input and 8 Output</source>
            <translation>12 輸入 8 輸出</translation>
        </message>
        <message>
            <source>6 Input and 4 Output</source>
            <translation>6 輸入 4 輸出</translation>
        </message>
        <message>
            <source>[%d Frames Complete]</source>
            <extracomment>string 6118</extracomment>
            <translation>[已完成 %d 個訊框]</translation>
        </message>
        <message>
            <source>A file error occurred while accessing %s.</source>
            <extracomment>string 6129</extracomment>
            <translation>存取 %s 時發生檔案錯誤。</translation>
        </message>
        <message>
            <source>A program is being written to the controller. Closing now leaves it with an incomplete program. Close anyway?</source>
            <translation>正在向控制器寫入程式。現在關閉將使控制器中的程式不完整。仍要關閉嗎？</translation>
        </message>
        <message>
            <source>About Nuvel</source>
            <translation>關於 Nuvel</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>所有檔案 (*)</translation>
        </message>
        <message>
            <source>Analog comperator</source>
            <extracomment>string 819</extracomment>
            <translation>類比比較器</translation>
        </message>
        <message>
            <source>Analog Data</source>
            <translation>類比量</translation>
        </message>
        <message>
            <source>Analog data</source>
            <translation>類比量資料</translation>
        </message>
        <message>
            <source>Analog Input</source>
            <translation>類比輸入</translation>
        </message>
        <message>
            <source>AND</source>
            <extracomment>string 800</extracomment>
            <translation>及</translation>
        </message>
        <message>
            <source>Animation file not found: </source>
            <translation>找不到動畫檔案： </translation>
        </message>
        <message>
            <source>Aqua</source>
            <translation>淺綠</translation>
        </message>
        <message>
            <source>At least %1 x %2 %3, so that every block stays on the page</source>
            <translation>至少 %1 x %2 %3，使所有功能塊都在頁面內</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Avi</source>
            <translation>Avi</translation>
        </message>
        <message>
            <source>Avi Files (*.avi)</source>
            <translation>Avi 檔案 (*.avi)</translation>
        </message>
        <message>
            <source>B1~B127</source>
            <translation>B1~B127</translation>
        </message>
        <message>
            <source>Bitmap</source>
            <translation>點陣圖</translation>
        </message>
        <message>
            <source>Bitmap Files (*.bmp)</source>
            <translation>點陣圖檔案 (*.bmp)</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>黑色</translation>
        </message>
        <message>
            <source>Blinker</source>
            <extracomment>string 814</extracomment>
            <translation>閃爍器</translation>
        </message>
        <message>
            <source>Block without Input can not be written</source>
            <extracomment>string 340</extracomment>
            <translation>無輸入的功能塊不能寫入</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>藍色</translation>
        </message>
        <message>
            <source>brush color</source>
            <translation>畫刷顏色</translation>
        </message>
        <message>
            <source>brush style</source>
            <translation>畫刷樣式</translation>
        </message>
        <message>
            <source>By &amp;Block Number	Ctrl+Shift+F</source>
            <translation>依功能塊編號(&amp;B)	Ctrl+Shift+F</translation>
        </message>
        <message>
            <source>By &amp;Name	Ctrl+F</source>
            <translation>依名稱(&amp;N)	Ctrl+F</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Cannot open "</source>
            <translation>無法開啟 "</translation>
        </message>
        <message>
            <source>Cannot save "</source>
            <translation>無法儲存 "</translation>
        </message>
        <message>
            <source>Cannot write the settings file </source>
            <translation>無法寫入設定檔 </translation>
        </message>
        <message>
            <source>Canvas</source>
            <translation>畫布</translation>
        </message>
        <message>
            <source>Change Block Number</source>
            <translation>變更功能塊編號</translation>
        </message>
        <message>
            <source>Change Block Number...</source>
            <translation>變更功能塊編號...</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Addr</source>
            <translation>變更 Kavo Wexl 位址</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Address</source>
            <translation>變更 Kavo Wexl 位址</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Time</source>
            <translation>變更 Kavo Wexl 時間</translation>
        </message>
        <message>
            <source>Change Line No</source>
            <translation>變更連線編號</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>變更密碼</translation>
        </message>
        <message>
            <source>Characters the text code page cannot hold were replaced by "?".</source>
            <translation>文字字碼頁無法容納的字元已替換為"?"。</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>簡體中文</translation>
        </message>
        <message>
            <source>Chinese Traditional</source>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>圓</translation>
        </message>
        <message>
            <source>Clock Setup</source>
            <translation>時鐘設定</translation>
        </message>
        <message>
            <source>Close Emulation View</source>
            <translation>關閉模擬檢視</translation>
        </message>
        <message>
            <source>Close Logic View</source>
            <translation>關閉邏輯檢視</translation>
        </message>
        <message>
            <source>Color of FB Window</source>
            <translation>功能塊視窗色彩</translation>
        </message>
        <message>
            <source>Comment</source>
            <translation>註解</translation>
        </message>
        <message>
            <source>Communication Error. May be caused by bad line or wrong Address. 
Please check line or select Option to read current Address
</source>
            <extracomment>string 6102</extracomment>
            <translation>通訊錯誤。可能是線路不良或位址錯誤。
請檢查線路，或選擇讀取目前位址的選項
</translation>
        </message>
        <message>
            <source>Communication failure</source>
            <extracomment>string 6116</extracomment>
            <translation>通訊失敗</translation>
        </message>
        <message>
            <source>Communication Open Aborted</source>
            <extracomment>string 6100</extracomment>
            <translation>通訊開啟已中止</translation>
        </message>
        <message>
            <source>Compiling</source>
            <translation>編譯</translation>
        </message>
        <message>
            <source>Compiling. Please wait</source>
            <extracomment>string 920</extracomment>
            <translation>正在編譯，請稍候</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>組態</translation>
        </message>
        <message>
            <source>Confirm</source>
            <extracomment>string 316</extracomment>
            <translation>確認</translation>
        </message>
        <message>
            <source>Connect with cut Line</source>
            <translation>以斷開線連接</translation>
        </message>
        <message>
            <source>Connect with Line</source>
            <translation>以連線連接</translation>
        </message>
        <message>
            <source>Connect without Line</source>
            <translation>不以連線連接</translation>
        </message>
        <message>
            <source>Connection failure. Please check phone number. To dial an extension number add "$" before the extension number and try again.</source>
            <extracomment>string 6134</extracomment>
            <translation>連線失敗。請檢查電話號碼。撥打分機時請在分機號碼前加上 "$" 後重試。</translation>
        </message>
        <message>
            <source>Connection successful. The system is ready.</source>
            <extracomment>string 6133</extracomment>
            <translation>連線成功，系統已就緒。</translation>
        </message>
        <message>
            <source>Controller</source>
            <translation>控制器</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>CTRL</source>
            <translation>CTRL</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>剪下(&amp;T)</translation>
        </message>
        <message>
            <source>Cu&amp;t	Ctrl+X</source>
            <translation>剪下(&amp;T)	Ctrl+X</translation>
        </message>
        <message>
            <source>Current Address</source>
            <translation>目前位址</translation>
        </message>
        <message>
            <source>Current Block Number</source>
            <translation>目前功能塊編號</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address</source>
            <translation>目前 Kavo Wexl 位址</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address </source>
            <extracomment>string 6111</extracomment>
            <translation>目前 Kavo Wexl 位址 </translation>
        </message>
        <message>
            <source>Current Status</source>
            <translation>目前狀態</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自訂</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪下</translation>
        </message>
        <message>
            <source>Dash</source>
            <translation>虛線</translation>
        </message>
        <message>
            <source>Dash Dot</source>
            <translation>點劃線</translation>
        </message>
        <message>
            <source>Dash Dot Dot</source>
            <translation>雙點劃線</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>資料</translation>
        </message>
        <message>
            <source>Data transfer with Kavo Wexl. Select cancel to stop</source>
            <translation>正在與 Kavo Wexl 傳輸資料。選擇取消可停止</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>string 284, string 941</extracomment>
            <translation>日期</translation>
        </message>
        <message>
            <source>Date Style</source>
            <translation>日期方式</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>日期:</translation>
        </message>
        <message>
            <source>Designated Bitmap file not found</source>
            <extracomment>string 320</extracomment>
            <translation>找不到指定的點陣圖檔</translation>
        </message>
        <message>
            <source>DHK VER :  %2.2f</source>
            <translation>DHK 版本 :  %2.2f</translation>
        </message>
        <message>
            <source>Diagnosis</source>
            <translation>診斷</translation>
        </message>
        <message>
            <source>Diagnosis Dialog</source>
            <translation>診斷</translation>
        </message>
        <message>
            <source>Dialing completed. Modem is called up</source>
            <extracomment>string 6132</extracomment>
            <translation>撥號完成，正在呼叫數據機</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>數位輸入</translation>
        </message>
        <message>
            <source>Display Comment</source>
            <translation>顯示註解</translation>
        </message>
        <message>
            <source>Display Parameters</source>
            <translation>顯示參數</translation>
        </message>
        <message>
            <source>display parameters</source>
            <translation>顯示參數</translation>
        </message>
        <message>
            <source>Display rear</source>
            <translation>置於底層</translation>
        </message>
        <message>
            <source>Do not show anymore</source>
            <translation>不再顯示</translation>
        </message>
        <message>
            <source>Do you want to delete the recording?</source>
            <extracomment>string 281</extracomment>
            <translation>是否刪除該記錄？</translation>
        </message>
        <message>
            <source>Do you want to delete this recording?</source>
            <extracomment>string 286</extracomment>
            <translation>是否刪除此記錄？</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>點線</translation>
        </message>
        <message>
            <source>Down counter</source>
            <extracomment>string 820</extracomment>
            <translation>減計數器</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下載</translation>
        </message>
        <message>
            <source>Download completed</source>
            <extracomment>string 6107</extracomment>
            <translation>下載完成</translation>
        </message>
        <message>
            <source>DrawBy</source>
            <extracomment>string 942</extracomment>
            <translation>繪圖</translation>
        </message>
        <message>
            <source>Drawn By:</source>
            <translation>繪圖:</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>結束(&amp;X)</translation>
        </message>
        <message>
            <source>Elbow</source>
            <translation>彎頭</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>橢圓</translation>
        </message>
        <message>
            <source>Emulation</source>
            <extracomment>string 301</extracomment>
            <translation>模擬</translation>
        </message>
        <message>
            <source>end color</source>
            <translation>結束顏色</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英文</translation>
        </message>
        <message>
            <source>Enter Comment</source>
            <translation>輸入註解</translation>
        </message>
        <message>
            <source>Enter the Signal Number</source>
            <translation>輸入訊號編號</translation>
        </message>
        <message>
            <source>ERROR: Block can not be placed outside the active Window</source>
            <extracomment>string 339</extracomment>
            <translation>錯誤：功能塊不能放在作用中視窗之外</translation>
        </message>
        <message>
            <source>Error: Middle Relay Number is already being used</source>
            <extracomment>string 317</extracomment>
            <translation>錯誤：此中間繼電器編號已被使用</translation>
        </message>
        <message>
            <source>Error: Please point inside active Window.</source>
            <extracomment>string 453</extracomment>
            <translation>錯誤：請指向作用中視窗內部。</translation>
        </message>
        <message>
            <source>Everything OK. Program can be downloaded to Kavo Wexl</source>
            <extracomment>string 923</extracomment>
            <translation>一切正常，程式可以下載到 Kavo Wexl</translation>
        </message>
        <message>
            <source>Failed to print</source>
            <extracomment>string 930</extracomment>
            <translation>列印失敗</translation>
        </message>
        <message>
            <source>FBD -&gt; LAD</source>
            <translation>功能塊圖 -&gt; 階梯圖</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>string 936</extracomment>
            <translation>檔案</translation>
        </message>
        <message>
            <source>First Message at incoming call</source>
            <translation>來電時的第一則訊息</translation>
        </message>
        <message>
            <source>First Message at outgoing call</source>
            <translation>撥出時的第一則訊息</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>框架</translation>
        </message>
        <message>
            <source>Free Output. Controller OK!</source>
            <extracomment>string 6113</extracomment>
            <translation>輸出已釋放，控制器正常！</translation>
        </message>
        <message>
            <source>Free software under the MIT licence.</source>
            <translation>基於 MIT 授權條款的自由軟體。</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法文</translation>
        </message>
        <message>
            <source>Fri to Sun</source>
            <extracomment>string 411</extracomment>
            <translation>週五至週日</translation>
        </message>
        <message>
            <source>Friday</source>
            <extracomment>string 404</extracomment>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Fuchsia</source>
            <translation>紫紅</translation>
        </message>
        <message>
            <source>Fun</source>
            <translation>功能</translation>
        </message>
        <message>
            <source>Further Recordings can only be added behind the last Recording.</source>
            <extracomment>string 275</extracomment>
            <translation>只能在最後一筆記錄之後加入更多記錄。</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德文</translation>
        </message>
        <message>
            <source>Get Kavo Wexl Address</source>
            <translation>讀取 Kavo Wexl 位址</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>灰色</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>綠色</translation>
        </message>
        <message>
            <source>Hardware does not match required configuration in software. 

Do you want to continue?   

</source>
            <extracomment>string 6122</extracomment>
            <translation>硬體與軟體要求的組態不符。

是否繼續？   

</translation>
        </message>
        <message>
            <source>Hollow</source>
            <translation>空心</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>水平</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>時</translation>
        </message>
        <message>
            <source>In</source>
            <extracomment>string 854</extracomment>
            <translation>輸入</translation>
        </message>
        <message>
            <source>In1</source>
            <extracomment>string 850</extracomment>
            <translation>輸入1</translation>
        </message>
        <message>
            <source>In2</source>
            <extracomment>string 851</extracomment>
            <translation>輸入2</translation>
        </message>
        <message>
            <source>In3</source>
            <extracomment>string 852</extracomment>
            <translation>輸入3</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>英吋</translation>
        </message>
        <message>
            <source>inches</source>
            <extracomment>string 881</extracomment>
            <translation>英吋</translation>
        </message>
        <message>
            <source>Incoming Calls</source>
            <translation>來電</translation>
        </message>
        <message>
            <source>Incoming calls</source>
            <translation>來電</translation>
        </message>
        <message>
            <source>Incoming calls accepted</source>
            <translation>接受來電</translation>
        </message>
        <message>
            <source>Input Icon must be placed in Input Rectangle</source>
            <extracomment>string 329</extracomment>
            <translation>輸入圖示必須放在輸入區內</translation>
        </message>
        <message>
            <source>Input not connected</source>
            <extracomment>string 922</extracomment>
            <translation>輸入未連接</translation>
        </message>
        <message>
            <source>Input or Output Numbers can not be smaller then 1</source>
            <extracomment>string 901</extracomment>
            <translation>輸入或輸出編號不能小於 1</translation>
        </message>
        <message>
            <source>Input Type</source>
            <translation>輸入類型</translation>
        </message>
        <message>
            <source>Input Wexl Password</source>
            <translation>輸入 Wexl 密碼</translation>
        </message>
        <message>
            <source>Inside Frame</source>
            <translation>框內</translation>
        </message>
        <message>
            <source>Invalid link</source>
            <extracomment>string 327</extracomment>
            <translation>無效連接</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <extracomment>string 900</extracomment>
            <translation>無效編號</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <extracomment>string 6125</extracomment>
            <translation>無效密碼</translation>
        </message>
        <message>
            <source>irregular</source>
            <translation>不規則</translation>
        </message>
        <message>
            <source>Kavo Wexl</source>
            <translation>Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl is processing. Please wait</source>
            <extracomment>string 6105</extracomment>
            <translation>Kavo Wexl 正在處理，請稍候</translation>
        </message>
        <message>
            <source>Kavo Wexl Type</source>
            <translation>Kavo Wexl 類型</translation>
        </message>
        <message>
            <source>Kavo Wexl-&gt;PC</source>
            <translation>Kavo Wexl -&gt; 電腦</translation>
        </message>
        <message>
            <source>LAD -&gt; FBD</source>
            <translation>階梯圖 -&gt; 功能塊圖</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>亮綠</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>直線</translation>
        </message>
        <message>
            <source>Line Error</source>
            <extracomment>string 201</extracomment>
            <translation>連線錯誤</translation>
        </message>
        <message>
            <source>Link</source>
            <translation>連接</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>邏輯</translation>
        </message>
        <message>
            <source>Logic</source>
            <extracomment>string 300</extracomment>
            <translation>邏輯</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手動</translation>
        </message>
        <message>
            <source>Maroon</source>
            <translation>栗色</translation>
        </message>
        <message>
            <source>Max. 25 Digits</source>
            <translation>最多 25 位</translation>
        </message>
        <message>
            <source>Max. Number of 127 Function Blocks exceeded. It is not possible to add more Function Blocks</source>
            <extracomment>string 336</extracomment>
            <translation>已超過 127 個功能塊的上限，不能再加入功能塊</translation>
        </message>
        <message>
            <source>Maximal 100 indirect connections</source>
            <extracomment>string 932</extracomment>
            <translation>最多 100 條間接連接</translation>
        </message>
        <message>
            <source>Maximal window size reached</source>
            <extracomment>string 933</extracomment>
            <translation>已達最大視窗尺寸</translation>
        </message>
        <message>
            <source>Memory Allocation Error. Please Close this menu and try again</source>
            <extracomment>string 221</extracomment>
            <translation>記憶體配置錯誤。請關閉此選單後重試</translation>
        </message>
        <message>
            <source>middle color</source>
            <translation>中間顏色</translation>
        </message>
        <message>
            <source>Middle Relay</source>
            <translation>中間繼電器</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>公釐</translation>
        </message>
        <message>
            <source>millimeters</source>
            <extracomment>string 880</extracomment>
            <translation>公釐</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>分</translation>
        </message>
        <message>
            <source>Minute</source>
            <translation>分</translation>
        </message>
        <message>
            <source>Modem</source>
            <translation>數據機</translation>
        </message>
        <message>
            <source>Modem is dialing.  Please wait for a moment......</source>
            <extracomment>string 6131</extracomment>
            <translation>數據機正在撥號，請稍候......</translation>
        </message>
        <message>
            <source>Modem is receiving information</source>
            <extracomment>string 6130</extracomment>
            <translation>數據機正在接收資訊</translation>
        </message>
        <message>
            <source>Modify Number</source>
            <translation>修改編號</translation>
        </message>
        <message>
            <source>Modify Output</source>
            <translation>修改輸出</translation>
        </message>
        <message>
            <source>Mon to Fri</source>
            <extracomment>string 408</extracomment>
            <translation>週一至週五</translation>
        </message>
        <message>
            <source>Mon to Sat</source>
            <extracomment>string 409</extracomment>
            <translation>週一至週六</translation>
        </message>
        <message>
            <source>Mon to Sun</source>
            <extracomment>string 410</extracomment>
            <translation>週一至週日</translation>
        </message>
        <message>
            <source>Mon to Thurs</source>
            <extracomment>string 407</extracomment>
            <translation>週一至週四</translation>
        </message>
        <message>
            <source>Monday</source>
            <extracomment>string 400</extracomment>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Monitor</source>
            <translation>監視</translation>
        </message>
        <message>
            <source>NAND</source>
            <extracomment>string 805</extracomment>
            <translation>反及</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>海軍藍</translation>
        </message>
        <message>
            <source>New</source>
            <translation>開新檔案</translation>
        </message>
        <message>
            <source>New Address</source>
            <translation>新位址</translation>
        </message>
        <message>
            <source>New Block Number</source>
            <translation>新功能塊編號</translation>
        </message>
        <message>
            <source>New Number</source>
            <translation>新編號</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>新密碼</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>新密碼</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>No Block found with this comment</source>
            <extracomment>string 331, string 332</extracomment>
            <translation>找不到帶有此註解的功能塊</translation>
        </message>
        <message>
            <source>No Block Used</source>
            <translation>未使用功能塊</translation>
        </message>
        <message>
            <source>No Fill</source>
            <translation>無填充</translation>
        </message>
        <message>
            <source>No Kavo Wexl  Program available. Please enter Program</source>
            <extracomment>string 6121</extracomment>
            <translation>沒有 Kavo Wexl 程式，請輸入程式</translation>
        </message>
        <message>
            <source>No online-recording component is installed.</source>
            <translation>未安裝線上錄音元件。</translation>
        </message>
        <message>
            <source>No program to show "</source>
            <translation>沒有可顯示的程式 "</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>NOR</source>
            <extracomment>string 807</extracomment>
            <translation>反或</translation>
        </message>
        <message>
            <source>NOT</source>
            <extracomment>string 803</extracomment>
            <translation>反</translation>
        </message>
        <message>
            <source>Not possible to delete Input/Output Block</source>
            <extracomment>string 334</extracomment>
            <translation>無法刪除輸入/輸出功能塊</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>注意</translation>
        </message>
        <message>
            <source>Note:M0--M126</source>
            <translation>注意:M0--M126</translation>
        </message>
        <message>
            <source>Number</source>
            <extracomment>string 282, string 939</extracomment>
            <translation>編號</translation>
        </message>
        <message>
            <source>Number of Counts</source>
            <translation>計數次數</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>編號:</translation>
        </message>
        <message>
            <source>Nuvel</source>
            <extracomment>string 57344, string 6135</extracomment>
            <translation>Nuvel</translation>
        </message>
        <message>
            <source>Nuvel &amp;Help	F1</source>
            <translation>Nuvel 說明(&amp;H)	F1</translation>
        </message>
        <message>
            <source>O K !</source>
            <extracomment>string 6120</extracomment>
            <translation>完成！</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>關</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>string 944</extracomment>
            <translation>斷</translation>
        </message>
        <message>
            <source>Off Delay</source>
            <extracomment>string 811</extracomment>
            <translation>斷電延時</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Old  Password</source>
            <translation>舊密碼</translation>
        </message>
        <message>
            <source>Old Number</source>
            <translation>原編號</translation>
        </message>
        <message>
            <source>Old password</source>
            <translation>舊密碼</translation>
        </message>
        <message>
            <source>Old version of Wexl or DHK or no communication.</source>
            <extracomment>string 6115</extracomment>
            <translation>Wexl 或 DHK 版本過舊，或無通訊。</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>橄欖色</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>開</translation>
        </message>
        <message>
            <source>On</source>
            <extracomment>string 943</extracomment>
            <translation>通</translation>
        </message>
        <message>
            <source>On Delay</source>
            <extracomment>string 810</extracomment>
            <translation>通電延時</translation>
        </message>
        <message>
            <source>On delay</source>
            <extracomment>string 815</extracomment>
            <translation>通電延時</translation>
        </message>
        <message>
            <source>Online Record</source>
            <translation>線上記錄</translation>
        </message>
        <message>
            <source>Only free Outputs can be set to ON or OFF</source>
            <translation>只有空閒輸出可以設為開或關</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>Open Emulation View</source>
            <translation>開啟模擬檢視</translation>
        </message>
        <message>
            <source>Open Logic View</source>
            <translation>開啟邏輯檢視</translation>
        </message>
        <message>
            <source>OR</source>
            <extracomment>string 802</extracomment>
            <translation>或</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>其他</translation>
        </message>
        <message>
            <source>Out</source>
            <extracomment>string 855</extracomment>
            <translation>輸出</translation>
        </message>
        <message>
            <source>Out off maximum recording number! A function block has max. 255 recordings</source>
            <extracomment>string 277</extracomment>
            <translation>超出最大記錄數！一個功能塊最多 255 筆記錄</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>輸出</translation>
        </message>
        <message>
            <source>Output Icon must be placed in Output Rectangle</source>
            <extracomment>string 330</extracomment>
            <translation>輸出圖示必須放在輸出區內</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>列印設定(&amp;R)...</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>頁面</translation>
        </message>
        <message>
            <source>Page  Set&amp;up...</source>
            <translation>版面設定(&amp;U)...</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>版面設定</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Password for outcoming calls</source>
            <translation>撥出密碼</translation>
        </message>
        <message>
            <source>Password Voice Module</source>
            <translation>語音模組密碼</translation>
        </message>
        <message>
            <source>Password voice Module</source>
            <translation>語音模組密碼</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼上</translation>
        </message>
        <message>
            <source>PC-&gt;Kavo Wexl	Ctrl+W</source>
            <translation>電腦 -&gt; Kavo Wexl	Ctrl+W</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF 檔案 (*.pdf)</translation>
        </message>
        <message>
            <source>pen color</source>
            <translation>畫筆顏色</translation>
        </message>
        <message>
            <source>pen style</source>
            <translation>畫筆樣式</translation>
        </message>
        <message>
            <source>pen width</source>
            <translation>畫筆寬度</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>電話號碼</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>電話號碼</translation>
        </message>
        <message>
            <source>Play</source>
            <extracomment>string 865</extracomment>
            <translation>播放</translation>
        </message>
        <message>
            <source>Playing Block</source>
            <extracomment>string 834</extracomment>
            <translation>播放塊</translation>
        </message>
        <message>
            <source>Please enter a number between %s and %s.</source>
            <extracomment>string 1962</extracomment>
            <translation>請輸入 %s 到 %s 之間的數字。</translation>
        </message>
        <message>
            <source>Please enter a number between 0.0 and 10.0.</source>
            <translation>請輸入 0.0 到 10.0 之間的數字。</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>請輸入數字。</translation>
        </message>
        <message>
            <source>Please enter an integer between %s and %s.</source>
            <extracomment>string 1963</extracomment>
            <translation>請輸入 %s 到 %s 之間的整數。</translation>
        </message>
        <message>
            <source>Please install Chinese char sets to view Chinese language !</source>
            <translation>請安裝中文字元集以顯示中文！</translation>
        </message>
        <message>
            <source>Please install Russian char sets to view Russian language !</source>
            <translation>請安裝俄文字元集以顯示俄文！</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.</source>
            <translation>請重新啟動 Nuvel 軟體。</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.
Nuvel will now close. When you start it again, it shows the chosen language.</source>
            <translation>請重新啟動 Nuvel 軟體。
Nuvel 現在將關閉。再次啟動時將顯示所選語言。</translation>
        </message>
        <message>
            <source>Please select</source>
            <extracomment>string 947</extracomment>
            <translation>請選擇</translation>
        </message>
        <message>
            <source>Please select a Recording. The new Recording will be inserted before the selected Record</source>
            <extracomment>string 276</extracomment>
            <translation>請選擇一筆記錄。新記錄將插入到所選記錄之前</translation>
        </message>
        <message>
            <source>Please select recording to delete.</source>
            <extracomment>string 279</extracomment>
            <translation>請選擇要刪除的記錄。</translation>
        </message>
        <message>
            <source>Please select recording to modify.</source>
            <extracomment>string 287</extracomment>
            <translation>請選擇要修改的記錄。</translation>
        </message>
        <message>
            <source>Please select Year between 2000 ~ 3000</source>
            <extracomment>string 6114</extracomment>
            <translation>請選擇 2000 ~ 3000 之間的年份</translation>
        </message>
        <message>
            <source>Please use Pelmo2004 for LAD Software!</source>
            <translation>階梯圖程式請使用 Pelmo2004！</translation>
        </message>
        <message>
            <source>Please wait. Kavo Wexl is dialing or processing</source>
            <extracomment>string 6104</extracomment>
            <translation>請稍候，Kavo Wexl 正在撥號或處理</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>多邊形</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>PORT %d </source>
            <extracomment>string 6101</extracomment>
            <translation>連接埠 %d </translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <translation>內容(&amp;O)...</translation>
        </message>
        <message>
            <source>Preview  failed</source>
            <extracomment>string 931</extracomment>
            <translation>預覽失敗</translation>
        </message>
        <message>
            <source>Print</source>
            <extracomment>string 945</extracomment>
            <translation>列印</translation>
        </message>
        <message>
            <source>Print on several pages</source>
            <translation>分多頁列印</translation>
        </message>
        <message>
            <source>Print pre&amp;view</source>
            <translation>預覽列印(&amp;V)</translation>
        </message>
        <message>
            <source>Print preview</source>
            <extracomment>string 946</extracomment>
            <translation>預覽列印</translation>
        </message>
        <message>
            <source>Print to PDF file</source>
            <translation>列印到 PDF 檔案</translation>
        </message>
        <message>
            <source>Printer Paper Size:</source>
            <translation>印表機紙張大小:</translation>
        </message>
        <message>
            <source>Printer Setup</source>
            <translation>印表機設定</translation>
        </message>
        <message>
            <source>Printer:</source>
            <translation>印表機:</translation>
        </message>
        <message>
            <source>Program failure. Continue?</source>
            <extracomment>string 6124</extracomment>
            <translation>程式故障。是否繼續？</translation>
        </message>
        <message>
            <source>Program Rules</source>
            <translation>程式規則</translation>
        </message>
        <message>
            <source>Proper&amp;ties...</source>
            <translation>屬性(&amp;T)...</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>屬性</translation>
        </message>
        <message>
            <source>Puls length</source>
            <translation>脈衝長度</translation>
        </message>
        <message>
            <source>Puls Shaping</source>
            <extracomment>string 812</extracomment>
            <translation>脈衝整形</translation>
        </message>
        <message>
            <source>Pulse In</source>
            <extracomment>string 861</extracomment>
            <translation>脈衝輸入</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>紫色</translation>
        </message>
        <message>
            <source>Qt %1 (built with Qt %2)</source>
            <translation>Qt %1（使用 Qt %2 建置）</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>讀取</translation>
        </message>
        <message>
            <source>Reading Error. Please try again</source>
            <extracomment>string 6127</extracomment>
            <translation>讀取錯誤，請重試</translation>
        </message>
        <message>
            <source>Reading. Please wait</source>
            <extracomment>string 6117</extracomment>
            <translation>正在讀取，請稍候</translation>
        </message>
        <message>
            <source>Reading. Please wait </source>
            <translation>正在讀取，請稍候 </translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>就緒</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>最近的檔案</translation>
        </message>
        <message>
            <source>Record</source>
            <extracomment>string 862</extracomment>
            <translation>錄音</translation>
        </message>
        <message>
            <source>Recording Block</source>
            <extracomment>string 835</extracomment>
            <translation>錄音塊</translation>
        </message>
        <message>
            <source>Recording time 4 minutes (best sound quality)</source>
            <translation>錄音時間 4 分鐘（最佳音質）</translation>
        </message>
        <message>
            <source>Recording time 6 minutes (improved sound quality)</source>
            <translation>錄音時間 6 分鐘（較佳音質）</translation>
        </message>
        <message>
            <source>Recording time 8 minutes (ordinary sound quality)</source>
            <translation>錄音時間 8 分鐘（普通音質）</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>矩形</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>紅色</translation>
        </message>
        <message>
            <source>Relation</source>
            <translation>比較關係</translation>
        </message>
        <message>
            <source>Relation Value</source>
            <translation>比較值</translation>
        </message>
        <message>
            <source>Replace current settings with special Inputs?</source>
            <extracomment>string 315</extracomment>
            <translation>以特殊輸入取代目前設定？</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>string 858</extracomment>
            <translation>重設</translation>
        </message>
        <message>
            <source>Revision</source>
            <extracomment>string 940</extracomment>
            <translation>版次</translation>
        </message>
        <message>
            <source>Revision:</source>
            <translation>版次:</translation>
        </message>
        <message>
            <source>RS relay</source>
            <extracomment>string 816</extracomment>
            <translation>RS 繼電器</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>執行</translation>
        </message>
        <message>
            <source>Run after read</source>
            <translation>讀取後執行</translation>
        </message>
        <message>
            <source>Run after write</source>
            <translation>寫入後執行</translation>
        </message>
        <message>
            <source>Run Wexl OK!</source>
            <extracomment>string 6108</extracomment>
            <translation>Wexl 執行成功！</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄文</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>停止(&amp;T)</translation>
        </message>
        <message>
            <source>Sat to Sun</source>
            <extracomment>string 412</extracomment>
            <translation>週六至週日</translation>
        </message>
        <message>
            <source>Saturday</source>
            <extracomment>string 405</extracomment>
            <translation>星期六</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>另存新檔(&amp;A)...</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>另存新檔</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>比例</translation>
        </message>
        <message>
            <source>Scale to paper size</source>
            <translation>依紙張大小縮放</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>縮放</translation>
        </message>
        <message>
            <source>Schematic Page Size</source>
            <translation>圖紙頁面大小</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>尋找</translation>
        </message>
        <message>
            <source>Search By Comment</source>
            <translation>依註解尋找</translation>
        </message>
        <message>
            <source>Search By Signal Number</source>
            <translation>依訊號編號尋找</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Second</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>選取</translation>
        </message>
        <message>
            <source>Select &amp;All	Ctrl+A</source>
            <translation>全選(&amp;A)	Ctrl+A</translation>
        </message>
        <message>
            <source>Select OK to open Com Port or for dialing</source>
            <translation>選擇確定以開啟序列埠或撥號</translation>
        </message>
        <message>
            <source>Select Wexl Type</source>
            <translation>選擇 Wexl 類型</translation>
        </message>
        <message>
            <source>Select wire Color</source>
            <extracomment>string 305</extracomment>
            <translation>選擇連線色彩</translation>
        </message>
        <message>
            <source>Set</source>
            <extracomment>string 860</extracomment>
            <translation>設定</translation>
        </message>
        <message>
            <source>Set &amp;Password</source>
            <translation>設定密碼(&amp;P)</translation>
        </message>
        <message>
            <source>Set Color of library Window</source>
            <translation>設定元件庫視窗色彩</translation>
        </message>
        <message>
            <source>Set Date</source>
            <translation>設定日期</translation>
        </message>
        <message>
            <source>Set Fill Color</source>
            <translation>填充顏色</translation>
        </message>
        <message>
            <source>Set Fill Style</source>
            <translation>填充樣式</translation>
        </message>
        <message>
            <source>Set first  voice message</source>
            <translation>設定第一則語音訊息</translation>
        </message>
        <message>
            <source>Set Frame Color</source>
            <translation>設定框架色彩</translation>
        </message>
        <message>
            <source>Set Frame Window BK-Color</source>
            <translation>設定框架視窗背景色</translation>
        </message>
        <message>
            <source>Set Grid Color</source>
            <extracomment>string 304</extracomment>
            <translation>設定格線色彩</translation>
        </message>
        <message>
            <source>Set Kavo Wexl Type [12I /8Q]</source>
            <translation>設定 Kavo Wexl 類型 [12 入 /8 出]</translation>
        </message>
        <message>
            <source>Set Pin Number</source>
            <translation>設定接腳編號</translation>
        </message>
        <message>
            <source>Set Print Label Data</source>
            <translation>設定列印標籤資料</translation>
        </message>
        <message>
            <source>Set printing Parameters</source>
            <translation>設定列印參數</translation>
        </message>
        <message>
            <source>Set Ring Times</source>
            <translation>設定響鈴次數</translation>
        </message>
        <message>
            <source>Set Schematic Page Size</source>
            <translation>設定圖紙頁面大小</translation>
        </message>
        <message>
            <source>Set the voice password </source>
            <translation>設定語音密碼 </translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>設定時間</translation>
        </message>
        <message>
            <source>Set Voice Module Recording Time.</source>
            <translation>設定語音模組錄音時間。</translation>
        </message>
        <message>
            <source>Set Voice Module Type</source>
            <translation>設定語音模組類型</translation>
        </message>
        <message>
            <source>Set Window Color</source>
            <translation>設定視窗色彩</translation>
        </message>
        <message>
            <source>Set Window Color of Function Blocks</source>
            <extracomment>string 303</extracomment>
            <translation>設定功能塊視窗色彩</translation>
        </message>
        <message>
            <source>Set Window Color of Logic Blocks</source>
            <extracomment>string 302</extracomment>
            <translation>設定邏輯塊視窗色彩</translation>
        </message>
        <message>
            <source>Set Wire Color</source>
            <translation>設定連線色彩</translation>
        </message>
        <message>
            <source>Setting Output</source>
            <translation>輸出設定</translation>
        </message>
        <message>
            <source>Setting ring times</source>
            <translation>設定響鈴次數</translation>
        </message>
        <message>
            <source>SHIFT</source>
            <translation>SHIFT</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>顯示</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>銀色</translation>
        </message>
        <message>
            <source>Simple</source>
            <translation>簡單</translation>
        </message>
        <message>
            <source>Simulation</source>
            <translation>模擬執行</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>string 938</extracomment>
            <translation>大小</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>大小:</translation>
        </message>
        <message>
            <source>Solid</source>
            <translation>實心</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙文</translation>
        </message>
        <message>
            <source>Special Input</source>
            <translation>特殊輸入</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>標準</translation>
        </message>
        <message>
            <source>Start Color</source>
            <translation>起始顏色</translation>
        </message>
        <message>
            <source>Status</source>
            <extracomment>string 283</extracomment>
            <translation>狀態</translation>
        </message>
        <message>
            <source>Step On/ Step Off Relays</source>
            <extracomment>string 813</extracomment>
            <translation>脈衝繼電器</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>string 866</extracomment>
            <translation>停止</translation>
        </message>
        <message>
            <source>Stop Wexl OK!</source>
            <extracomment>string 6109</extracomment>
            <translation>Wexl 停止成功！</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>樣式</translation>
        </message>
        <message>
            <source>Sunday</source>
            <extracomment>string 406</extracomment>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>藍綠</translation>
        </message>
        <message>
            <source>Telephone Generator</source>
            <extracomment>string 833</extracomment>
            <translation>電話產生器</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>文字:</translation>
        </message>
        <message>
            <source>Thanks to use Nuvel!</source>
            <translation>感謝使用 Nuvel！</translation>
        </message>
        <message>
            <source>The animation file holds no frames: </source>
            <translation>動畫檔案不含任何影格： </translation>
        </message>
        <message>
            <source>The animation file holds no pictures: </source>
            <translation>動畫檔案不含任何影像： </translation>
        </message>
        <message>
            <source>The animation file is damaged: </source>
            <translation>動畫檔案已損毀： </translation>
        </message>
        <message>
            <source>The animation is compressed in a way that cannot be played (uncompressed and RLE animations can be): </source>
            <translation>動畫的壓縮方式無法播放（可播放未壓縮及 RLE 動畫）： </translation>
        </message>
        <message>
            <source>The animation is too large to be played: </source>
            <translation>動畫太大，無法播放： </translation>
        </message>
        <message>
            <source>The animations of this view would take more than 256 MB; this one is not played: </source>
            <translation>此檢視的動畫將佔用超過 256 MB 記憶體；此動畫不播放： </translation>
        </message>
        <message>
            <source>The block property dialog is not available yet.</source>
            <extracomment>string 1961</extracomment>
            <translation>功能塊內容對話方塊尚無法使用。</translation>
        </message>
        <message>
            <source>The clipboard holds a damaged diagram: </source>
            <translation>剪貼簿中的圖已損壞: </translation>
        </message>
        <message>
            <source>The controller now holds an incomplete program. Write the program again.</source>
            <extracomment>string 6136</extracomment>
            <translation>控制器中的程式不完整，請重新寫入程式。</translation>
        </message>
        <message>
            <source>The current setting is outside the active widow frame B%d</source>
            <extracomment>string 314</extracomment>
            <translation>目前設定超出作用中視窗框架 B%d</translation>
        </message>
        <message>
            <source>The designated file is not a bitmap file</source>
            <extracomment>string 322</extracomment>
            <translation>指定的檔案不是點陣圖檔</translation>
        </message>
        <message>
            <source>The designated file is not an animation file: </source>
            <translation>指定的檔案不是動畫檔案： </translation>
        </message>
        <message>
            <source>The help file "%1" is not installed.</source>
            <translation>說明檔 "%1" 未安裝。</translation>
        </message>
        <message>
            <source>The input had been connected.</source>
            <extracomment>string 352</extracomment>
            <translation>此輸入已連接。</translation>
        </message>
        <message>
            <source>The numbering of the Function Blocks should be in accordance with the processing sequence of the program</source>
            <translation>功能塊的編號應與程式的處理順序一致</translation>
        </message>
        <message>
            <source>The page cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1970</extracomment>
            <translation>頁面不能這麼小：會有功能塊超出頁面。</translation>
        </message>
        <message>
            <source>The phone number is too long (at most 99 characters).</source>
            <translation>電話號碼太長（最多 99 個字元）。</translation>
        </message>
        <message>
            <source>The program is running,will now restore it</source>
            <translation>程式已在執行，現在將還原其視窗</translation>
        </message>
        <message>
            <source>The program was written, but reading it back for the check failed.</source>
            <extracomment>string 6138</extracomment>
            <translation>程式已寫入，但回讀檢查失敗。</translation>
        </message>
        <message>
            <source>The programming tool of the Kavo Wexl logic relay.</source>
            <translation>Kavo Wexl 邏輯繼電器的程式設計工具。</translation>
        </message>
        <message>
            <source>The window cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1960</extracomment>
            <translation>視窗不能這麼小：會有功能塊超出視窗。</translation>
        </message>
        <message>
            <source>There is only one recording. Deleting not possible</source>
            <extracomment>string 280</extracomment>
            <translation>只有一筆記錄，無法刪除</translation>
        </message>
        <message>
            <source>This simulation calculation is not allowed</source>
            <extracomment>string 328</extracomment>
            <translation>不允許此模擬計算</translation>
        </message>
        <message>
            <source>Thursday</source>
            <extracomment>string 403</extracomment>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Time</source>
            <extracomment>string 285</extracomment>
            <translation>時間</translation>
        </message>
        <message>
            <source>Time Clock</source>
            <extracomment>string 818</extracomment>
            <translation>時鐘</translation>
        </message>
        <message>
            <source>Time type</source>
            <translation>時間單位</translation>
        </message>
        <message>
            <source>Time value less than 0.07sec. may be to low for processing by Kavo Wexl</source>
            <extracomment>string 924</extracomment>
            <translation>小於 0.07 秒的時間值對 Kavo Wexl 可能過短</translation>
        </message>
        <message>
            <source>Times( 3 - 6 )</source>
            <translation>次數( 3 - 6 )</translation>
        </message>
        <message>
            <source>Title</source>
            <extracomment>string 937</extracomment>
            <translation>標題</translation>
        </message>
        <message>
            <source>Title:</source>
            <translation>標題:</translation>
        </message>
        <message>
            <source>Trigger</source>
            <extracomment>string 857</extracomment>
            <translation>觸發</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <extracomment>string 401</extracomment>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Type A</source>
            <translation>A 型</translation>
        </message>
        <message>
            <source>Type B</source>
            <translation>B 型</translation>
        </message>
        <message>
            <source>Type of Simulation</source>
            <translation>模擬類型</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>單位</translation>
        </message>
        <message>
            <source>Unlinked Blocks can not be written</source>
            <extracomment>string 333</extracomment>
            <translation>未連接的功能塊不能寫入</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>string 337</extracomment>
            <translation>未命名</translation>
        </message>
        <message>
            <source>Up counter</source>
            <extracomment>string 817</extracomment>
            <translation>加計數器</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Update Date</source>
            <translation>修改日期</translation>
        </message>
        <message>
            <source>Update Week</source>
            <translation>修改星期</translation>
        </message>
        <message>
            <source>Value of middle relay is out of range. Please enter a number between 0 and 126</source>
            <extracomment>string 335</extracomment>
            <translation>中間繼電器編號超出範圍，請輸入 0 到 126 之間的數字</translation>
        </message>
        <message>
            <source>Verify after write</source>
            <translation>寫入後驗證</translation>
        </message>
        <message>
            <source>Verify after write failed: the controller's memory at 0x%04X holds 0x%02X where 0x%02X was written. The program in the controller is not the one written; write it again.</source>
            <extracomment>string 6137</extracomment>
            <translation>寫入後驗證失敗：控制器記憶體位址 0x%04X 處為 0x%02X，而寫入的是 0x%02X。控制器中的程式與寫入的不同，請重新寫入。</translation>
        </message>
        <message>
            <source>Version 6.3.4 </source>
            <translation>版本 6.3.4 </translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Warning</source>
            <extracomment>string 6123</extracomment>
            <translation>警告</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <extracomment>string 402</extracomment>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Week</source>
            <extracomment>string 288</extracomment>
            <translation>週</translation>
        </message>
        <message>
            <source>Week Style</source>
            <translation>星期方式</translation>
        </message>
        <message>
            <source>Wexl Address successful!</source>
            <extracomment>string 6110</extracomment>
            <translation>Wexl 位址設定成功！</translation>
        </message>
        <message>
            <source>Wexl Files (*.wex)</source>
            <translation>Wexl 檔案 (*.wex)</translation>
        </message>
        <message>
            <source>White</source>
            <translation>白色</translation>
        </message>
        <message>
            <source>Winter - Summer Time</source>
            <translation>冬令時間 - 夏令時間</translation>
        </message>
        <message>
            <source>Without connection to other Blocks</source>
            <extracomment>string 921</extracomment>
            <translation>未與其他功能塊連接</translation>
        </message>
        <message>
            <source>WorkBox</source>
            <translation>工具箱</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>寫入</translation>
        </message>
        <message>
            <source>Writing Error. Please try again</source>
            <extracomment>string 6128</extracomment>
            <translation>寫入錯誤，請重試</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait</source>
            <extracomment>string 6119</extracomment>
            <translation>正在寫入，請稍候</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait </source>
            <translation>正在寫入，請稍候 </translation>
        </message>
        <message>
            <source>Wrong frame Title</source>
            <extracomment>string 318</extracomment>
            <translation>視窗標題錯誤</translation>
        </message>
        <message>
            <source>Wrong information of Bitmaps</source>
            <extracomment>string 323</extracomment>
            <translation>點陣圖資訊錯誤</translation>
        </message>
        <message>
            <source>Wrong Kavo Wexl Address</source>
            <extracomment>string 6103</extracomment>
            <translation>Kavo Wexl 位址錯誤</translation>
        </message>
        <message>
            <source>Wrong length of Bitmap file</source>
            <extracomment>string 321</extracomment>
            <translation>點陣圖檔長度錯誤</translation>
        </message>
        <message>
            <source>Wrong Password. Please try again.</source>
            <extracomment>string 6106</extracomment>
            <translation>密碼錯誤，請重試。</translation>
        </message>
        <message>
            <source>XOR</source>
            <extracomment>string 804</extracomment>
            <translation>互斥或</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黃色</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>Nuvel</name>
        <message>
            <source> Date or Time out of Range!</source>
            <extracomment>string 290</extracomment>
            <translation> 日期或时间超出范围！</translation>
        </message>
        <message>
            <source> Please insert new password</source>
            <extracomment>string 6126</extracomment>
            <translation> 请输入新密码</translation>
        </message>
        <message>
            <source>%d Blocks Used</source>
            <extracomment>string 313</extracomment>
            <translation>已用 %d 个功能块</translation>
        </message>
        <message>
            <source>&amp;About Kavo Wexl</source>
            <translation>关于 Kavo Wexl(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Accessorise Toolbar</source>
            <translation>附件工具栏(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>排列图标(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Bottom-&gt;Right</source>
            <translation>下-&gt;右(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>层叠(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Close	Ctrl+F4</source>
            <translation>关闭(&amp;C)	Ctrl+F4</translation>
        </message>
        <message>
            <source>&amp;Configuration</source>
            <translation>配置(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Controller</source>
            <translation>控制器(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Controller Toolbar</source>
            <translation>控制器工具栏(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>复制(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Copy	Ctrl+C</source>
            <translation>复制(&amp;C)	Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>删除(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Delete	Del</source>
            <translation>删除(&amp;D)	Del</translation>
        </message>
        <message>
            <source>&amp;Diagnosis of Kavo Wexl</source>
            <translation>Kavo Wexl 诊断(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Disconnect Line</source>
            <translation>断开线路(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Display front</source>
            <translation>置于顶层(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>编辑(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>文件(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Fill gradual color</source>
            <translation>渐变填充(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>查找(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>语言(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Left-&gt;Bottom</source>
            <translation>左-&gt;下(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>连线(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Modify Output Status</source>
            <translation>修改输出状态(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;New	Ctrl+N</source>
            <translation>新建(&amp;N)	Ctrl+N</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <translation>打开(&amp;O)...	Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <translation>粘贴(&amp;P)	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Print...	Ctrl+P</source>
            <translation>打印(&amp;P)...	Ctrl+P</translation>
        </message>
        <message>
            <source>&amp;Read from Controller</source>
            <translation>从控制器读取(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Restore	Ctrl+Y</source>
            <translation>恢复(&amp;R)	Ctrl+Y</translation>
        </message>
        <message>
            <source>&amp;Right-&gt;Top</source>
            <translation>右-&gt;上(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>运行(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <translation>保存(&amp;S)	Ctrl+S</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>状态栏(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>平铺(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>工具栏(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Top-&gt;Left</source>
            <translation>上-&gt;左(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Undo	Ctrl+Z</source>
            <translation>撤销(&amp;U)	Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>视图(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Voice Module</source>
            <translation>语音模块(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>窗口(&amp;W)</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>缩放(&amp;Z)</translation>
        </message>
        <message>
            <source>12 Input and 8 Output</source>
            <translation>12 输入 8 输出</translation>
        </message>
        <message>
            <source>6 Input and 4 Output</source>
            <translation>6 输入 4 输出</translation>
        </message>
        <message>
            <source>[%d Frames Complete]</source>
            <extracomment>string 6118</extracomment>
            <translation>[已完成 %d 帧]</translation>
        </message>
        <message>
            <source>A file error occurred while accessing %s.</source>
            <extracomment>string 6129</extracomment>
            <translation>访问 %s 时发生文件错误。</translation>
        </message>
        <message>
            <source>A program is being written to the controller. Closing now leaves it with an incomplete program. Close anyway?</source>
            <translation>正在向控制器写入程序。现在关闭将使控制器中的程序不完整。仍要关闭吗？</translation>
        </message>
        <message>
            <source>About Nuvel</source>
            <translation>关于 Nuvel</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>所有文件 (*)</translation>
        </message>
        <message>
            <source>Analog comperator</source>
            <extracomment>string 819</extracomment>
            <translation>模拟比较器</translation>
        </message>
        <message>
            <source>Analog Data</source>
            <translation>模拟量</translation>
        </message>
        <message>
            <source>Analog data</source>
            <translation>模拟量数据</translation>
        </message>
        <message>
            <source>Analog Input</source>
            <translation>模拟输入</translation>
        </message>
        <message>
            <source>AND</source>
            <extracomment>string 800</extracomment>
            <translation>与</translation>
        </message>
        <message>
            <source>Animation file not found: </source>
            <translation>未找到动画文件： </translation>
        </message>
        <message>
            <source>Aqua</source>
            <translation>浅绿</translation>
        </message>
        <message>
            <source>At least %1 x %2 %3, so that every block stays on the page</source>
            <translation>至少 %1 x %2 %3，使所有功能块都在页面内</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>Avi</source>
            <translation>Avi</translation>
        </message>
        <message>
            <source>Avi Files (*.avi)</source>
            <translation>Avi 文件 (*.avi)</translation>
        </message>
        <message>
            <source>B1~B127</source>
            <translation>B1~B127</translation>
        </message>
        <message>
            <source>Bitmap</source>
            <translation>位图</translation>
        </message>
        <message>
            <source>Bitmap Files (*.bmp)</source>
            <translation>位图文件 (*.bmp)</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>黑色</translation>
        </message>
        <message>
            <source>Blinker</source>
            <extracomment>string 814</extracomment>
            <translation>闪烁器</translation>
        </message>
        <message>
            <source>Block without Input can not be written</source>
            <extracomment>string 340</extracomment>
            <translation>无输入的功能块不能写入</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>蓝色</translation>
        </message>
        <message>
            <source>brush color</source>
            <translation>画刷颜色</translation>
        </message>
        <message>
            <source>brush style</source>
            <translation>画刷样式</translation>
        </message>
        <message>
            <source>By &amp;Block Number	Ctrl+Shift+F</source>
            <translation>按功能块编号(&amp;B)	Ctrl+Shift+F</translation>
        </message>
        <message>
            <source>By &amp;Name	Ctrl+F</source>
            <translation>按名称(&amp;N)	Ctrl+F</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Cannot open "</source>
            <translation>无法打开 "</translation>
        </message>
        <message>
            <source>Cannot save "</source>
            <translation>无法保存 "</translation>
        </message>
        <message>
            <source>Cannot write the settings file </source>
            <translation>无法写入设置文件 </translation>
        </message>
        <message>
            <source>Canvas</source>
            <translation>画布</translation>
        </message>
        <message>
            <source>Change Block Number</source>
            <translation>更改功能块编号</translation>
        </message>
        <message>
            <source>Change Block Number...</source>
            <translation>更改功能块编号...</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Addr</source>
            <translation>更改 Kavo Wexl 地址</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Address</source>
            <translation>更改 Kavo Wexl 地址</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Time</source>
            <translation>更改 Kavo Wexl 时间</translation>
        </message>
        <message>
            <source>Change Line No</source>
            <translation>更改连线编号</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>更改密码</translation>
        </message>
        <message>
            <source>Characters the text code page cannot hold were replaced by "?".</source>
            <translation>文本代码页无法容纳的字符已替换为"?"。</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>简体中文</translation>
        </message>
        <message>
            <source>Chinese Traditional</source>
            <translation>繁体中文</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>圆</translation>
        </message>
        <message>
            <source>Clock Setup</source>
            <translation>时钟设置</translation>
        </message>
        <message>
            <source>Close Emulation View</source>
            <translation>关闭仿真视图</translation>
        </message>
        <message>
            <source>Close Logic View</source>
            <translation>关闭逻辑视图</translation>
        </message>
        <message>
            <source>Color of FB Window</source>
            <translation>功能块窗口颜色</translation>
        </message>
        <message>
            <source>Comment</source>
            <translation>注释</translation>
        </message>
        <message>
            <source>Communication Error. May be caused by bad line or wrong Address. 
Please check line or select Option to read current Address
</source>
            <extracomment>string 6102</extracomment>
            <translation>通讯错误。可能是线路不良或地址错误。
请检查线路，或选择读取当前地址的选项
</translation>
        </message>
        <message>
            <source>Communication failure</source>
            <extracomment>string 6116</extracomment>
            <translation>通讯失败</translation>
        </message>
        <message>
            <source>Communication Open Aborted</source>
            <extracomment>string 6100</extracomment>
            <translation>通讯打开已中止</translation>
        </message>
        <message>
            <source>Compiling</source>
            <translation>编译</translation>
        </message>
        <message>
            <source>Compiling. Please wait</source>
            <extracomment>string 920</extracomment>
            <translation>正在编译，请稍候</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Confirm</source>
            <extracomment>string 316</extracomment>
            <translation>确认</translation>
        </message>
        <message>
            <source>Connect with cut Line</source>
            <translation>用断开线连接</translation>
        </message>
        <message>
            <source>Connect with Line</source>
            <translation>用连线连接</translation>
        </message>
        <message>
            <source>Connect without Line</source>
            <translation>不用连线连接</translation>
        </message>
        <message>
            <source>Connection failure. Please check phone number. To dial an extension number add "$" before the extension number and try again.</source>
            <extracomment>string 6134</extracomment>
            <translation>连接失败。请检查电话号码。拨打分机时请在分机号前加 "$" 后重试。</translation>
        </message>
        <message>
            <source>Connection successful. The system is ready.</source>
            <extracomment>string 6133</extracomment>
            <translation>连接成功，系统已就绪。</translation>
        </message>
        <message>
            <source>Controller</source>
            <translation>控制器</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>CTRL</source>
            <translation>CTRL</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>剪切(&amp;T)</translation>
        </message>
        <message>
            <source>Cu&amp;t	Ctrl+X</source>
            <translation>剪切(&amp;T)	Ctrl+X</translation>
        </message>
        <message>
            <source>Current Address</source>
            <translation>当前地址</translation>
        </message>
        <message>
            <source>Current Block Number</source>
            <translation>当前功能块编号</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address</source>
            <translation>当前 Kavo Wexl 地址</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address </source>
            <extracomment>string 6111</extracomment>
            <translation>当前 Kavo Wexl 地址 </translation>
        </message>
        <message>
            <source>Current Status</source>
            <translation>当前状态</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Dash</source>
            <translation>虚线</translation>
        </message>
        <message>
            <source>Dash Dot</source>
            <translation>点划线</translation>
        </message>
        <message>
            <source>Dash Dot Dot</source>
            <translation>双点划线</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>数据</translation>
        </message>
        <message>
            <source>Data transfer with Kavo Wexl. Select cancel to stop</source>
            <translation>正在与 Kavo Wexl 传送数据。选择取消可停止</translation>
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
            <translation>找不到指定的位图文件</translation>
        </message>
        <message>
            <source>DHK VER :  %2.2f</source>
            <translation>DHK 版本 :  %2.2f</translation>
        </message>
        <message>
            <source>Diagnosis</source>
            <translation>诊断</translation>
        </message>
        <message>
            <source>Diagnosis Dialog</source>
            <translation>诊断</translation>
        </message>
        <message>
            <source>Dialing completed. Modem is called up</source>
            <extracomment>string 6132</extracomment>
            <translation>拨号完成，正在呼叫调制解调器</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>数字输入</translation>
        </message>
        <message>
            <source>Display Comment</source>
            <translation>显示注释</translation>
        </message>
        <message>
            <source>Display Parameters</source>
            <translation>显示参数</translation>
        </message>
        <message>
            <source>display parameters</source>
            <translation>显示参数</translation>
        </message>
        <message>
            <source>Display rear</source>
            <translation>置于底层</translation>
        </message>
        <message>
            <source>Do not show anymore</source>
            <translation>不再显示</translation>
        </message>
        <message>
            <source>Do you want to delete the recording?</source>
            <extracomment>string 281</extracomment>
            <translation>是否删除该记录？</translation>
        </message>
        <message>
            <source>Do you want to delete this recording?</source>
            <extracomment>string 286</extracomment>
            <translation>是否删除此记录？</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>点线</translation>
        </message>
        <message>
            <source>Down counter</source>
            <extracomment>string 820</extracomment>
            <translation>减计数器</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Download completed</source>
            <extracomment>string 6107</extracomment>
            <translation>下载完成</translation>
        </message>
        <message>
            <source>DrawBy</source>
            <extracomment>string 942</extracomment>
            <translation>绘图</translation>
        </message>
        <message>
            <source>Drawn By:</source>
            <translation>绘图:</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>退出(&amp;X)</translation>
        </message>
        <message>
            <source>Elbow</source>
            <translation>弯头</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>椭圆</translation>
        </message>
        <message>
            <source>Emulation</source>
            <extracomment>string 301</extracomment>
            <translation>仿真</translation>
        </message>
        <message>
            <source>end color</source>
            <translation>结束颜色</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英语</translation>
        </message>
        <message>
            <source>Enter Comment</source>
            <translation>输入注释</translation>
        </message>
        <message>
            <source>Enter the Signal Number</source>
            <translation>输入信号编号</translation>
        </message>
        <message>
            <source>ERROR: Block can not be placed outside the active Window</source>
            <extracomment>string 339</extracomment>
            <translation>错误：功能块不能放在活动窗口之外</translation>
        </message>
        <message>
            <source>Error: Middle Relay Number is already being used</source>
            <extracomment>string 317</extracomment>
            <translation>错误：该中间继电器编号已被使用</translation>
        </message>
        <message>
            <source>Error: Please point inside active Window.</source>
            <extracomment>string 453</extracomment>
            <translation>错误：请指向活动窗口内部。</translation>
        </message>
        <message>
            <source>Everything OK. Program can be downloaded to Kavo Wexl</source>
            <extracomment>string 923</extracomment>
            <translation>一切正常，程序可以下载到 Kavo Wexl</translation>
        </message>
        <message>
            <source>Failed to print</source>
            <extracomment>string 930</extracomment>
            <translation>打印失败</translation>
        </message>
        <message>
            <source>FBD -&gt; LAD</source>
            <translation>功能块图 -&gt; 梯形图</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>string 936</extracomment>
            <translation>文件</translation>
        </message>
        <message>
            <source>First Message at incoming call</source>
            <translation>来电时的第一条消息</translation>
        </message>
        <message>
            <source>First Message at outgoing call</source>
            <translation>去电时的第一条消息</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>框架</translation>
        </message>
        <message>
            <source>Free Output. Controller OK!</source>
            <extracomment>string 6113</extracomment>
            <translation>输出已释放，控制器正常！</translation>
        </message>
        <message>
            <source>Free software under the MIT licence.</source>
            <translation>基于 MIT 许可证的自由软件。</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法语</translation>
        </message>
        <message>
            <source>Fri to Sun</source>
            <extracomment>string 411</extracomment>
            <translation>周五至周日</translation>
        </message>
        <message>
            <source>Friday</source>
            <extracomment>string 404</extracomment>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Fuchsia</source>
            <translation>紫红</translation>
        </message>
        <message>
            <source>Fun</source>
            <translation>功能</translation>
        </message>
        <message>
            <source>Further Recordings can only be added behind the last Recording.</source>
            <extracomment>string 275</extracomment>
            <translation>只能在最后一条记录之后添加更多记录。</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德语</translation>
        </message>
        <message>
            <source>Get Kavo Wexl Address</source>
            <translation>读取 Kavo Wexl 地址</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>灰色</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>绿色</translation>
        </message>
        <message>
            <source>Hardware does not match required configuration in software. 

Do you want to continue?   

</source>
            <extracomment>string 6122</extracomment>
            <translation>硬件与软件要求的配置不符。

是否继续？   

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
            <translation>时</translation>
        </message>
        <message>
            <source>In</source>
            <extracomment>string 854</extracomment>
            <translation>输入</translation>
        </message>
        <message>
            <source>In1</source>
            <extracomment>string 850</extracomment>
            <translation>输入1</translation>
        </message>
        <message>
            <source>In2</source>
            <extracomment>string 851</extracomment>
            <translation>输入2</translation>
        </message>
        <message>
            <source>In3</source>
            <extracomment>string 852</extracomment>
            <translation>输入3</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>英寸</translation>
        </message>
        <message>
            <source>inches</source>
            <extracomment>string 881</extracomment>
            <translation>英寸</translation>
        </message>
        <message>
            <source>Incoming Calls</source>
            <translation>来电</translation>
        </message>
        <message>
            <source>Incoming calls</source>
            <translation>来电</translation>
        </message>
        <message>
            <source>Incoming calls accepted</source>
            <translation>接受来电</translation>
        </message>
        <message>
            <source>Input Icon must be placed in Input Rectangle</source>
            <extracomment>string 329</extracomment>
            <translation>输入图标必须放在输入区内</translation>
        </message>
        <message>
            <source>Input not connected</source>
            <extracomment>string 922</extracomment>
            <translation>输入未连接</translation>
        </message>
        <message>
            <source>Input or Output Numbers can not be smaller then 1</source>
            <extracomment>string 901</extracomment>
            <translation>输入或输出编号不能小于 1</translation>
        </message>
        <message>
            <source>Input Type</source>
            <translation>输入类型</translation>
        </message>
        <message>
            <source>Input Wexl Password</source>
            <translation>输入 Wexl 密码</translation>
        </message>
        <message>
            <source>Inside Frame</source>
            <translation>框内</translation>
        </message>
        <message>
            <source>Invalid link</source>
            <extracomment>string 327</extracomment>
            <translation>无效连接</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <extracomment>string 900</extracomment>
            <translation>无效编号</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <extracomment>string 6125</extracomment>
            <translation>无效密码</translation>
        </message>
        <message>
            <source>irregular</source>
            <translation>不规则</translation>
        </message>
        <message>
            <source>Kavo Wexl</source>
            <translation>Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl is processing. Please wait</source>
            <extracomment>string 6105</extracomment>
            <translation>Kavo Wexl 正在处理，请稍候</translation>
        </message>
        <message>
            <source>Kavo Wexl Type</source>
            <translation>Kavo Wexl 类型</translation>
        </message>
        <message>
            <source>Kavo Wexl-&gt;PC</source>
            <translation>Kavo Wexl -&gt; 电脑</translation>
        </message>
        <message>
            <source>LAD -&gt; FBD</source>
            <translation>梯形图 -&gt; 功能块图</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>亮绿</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>直线</translation>
        </message>
        <message>
            <source>Line Error</source>
            <extracomment>string 201</extracomment>
            <translation>连线错误</translation>
        </message>
        <message>
            <source>Link</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>逻辑</translation>
        </message>
        <message>
            <source>Logic</source>
            <extracomment>string 300</extracomment>
            <translation>逻辑</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手动</translation>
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
            <translation>已超过 127 个功能块的上限，不能再添加功能块</translation>
        </message>
        <message>
            <source>Maximal 100 indirect connections</source>
            <extracomment>string 932</extracomment>
            <translation>最多 100 条间接连接</translation>
        </message>
        <message>
            <source>Maximal window size reached</source>
            <extracomment>string 933</extracomment>
            <translation>已达到最大窗口尺寸</translation>
        </message>
        <message>
            <source>Memory Allocation Error. Please Close this menu and try again</source>
            <extracomment>string 221</extracomment>
            <translation>内存分配错误。请关闭此菜单后重试</translation>
        </message>
        <message>
            <source>middle color</source>
            <translation>中间颜色</translation>
        </message>
        <message>
            <source>Middle Relay</source>
            <translation>中间继电器</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>毫米</translation>
        </message>
        <message>
            <source>millimeters</source>
            <extracomment>string 880</extracomment>
            <translation>毫米</translation>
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
            <translation>调制解调器</translation>
        </message>
        <message>
            <source>Modem is dialing.  Please wait for a moment......</source>
            <extracomment>string 6131</extracomment>
            <translation>调制解调器正在拨号，请稍候......</translation>
        </message>
        <message>
            <source>Modem is receiving information</source>
            <extracomment>string 6130</extracomment>
            <translation>调制解调器正在接收信息</translation>
        </message>
        <message>
            <source>Modify Number</source>
            <translation>修改编号</translation>
        </message>
        <message>
            <source>Modify Output</source>
            <translation>修改输出</translation>
        </message>
        <message>
            <source>Mon to Fri</source>
            <extracomment>string 408</extracomment>
            <translation>周一至周五</translation>
        </message>
        <message>
            <source>Mon to Sat</source>
            <extracomment>string 409</extracomment>
            <translation>周一至周六</translation>
        </message>
        <message>
            <source>Mon to Sun</source>
            <extracomment>string 410</extracomment>
            <translation>周一至周日</translation>
        </message>
        <message>
            <source>Mon to Thurs</source>
            <extracomment>string 407</extracomment>
            <translation>周一至周四</translation>
        </message>
        <message>
            <source>Monday</source>
            <extracomment>string 400</extracomment>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Monitor</source>
            <translation>监视</translation>
        </message>
        <message>
            <source>NAND</source>
            <extracomment>string 805</extracomment>
            <translation>与非</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>海军蓝</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>New Address</source>
            <translation>新地址</translation>
        </message>
        <message>
            <source>New Block Number</source>
            <translation>新功能块编号</translation>
        </message>
        <message>
            <source>New Number</source>
            <translation>新编号</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>新密码</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>新密码</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>No Block found with this comment</source>
            <extracomment>string 331, string 332</extracomment>
            <translation>找不到带此注释的功能块</translation>
        </message>
        <message>
            <source>No Block Used</source>
            <translation>未使用功能块</translation>
        </message>
        <message>
            <source>No Fill</source>
            <translation>无填充</translation>
        </message>
        <message>
            <source>No Kavo Wexl  Program available. Please enter Program</source>
            <extracomment>string 6121</extracomment>
            <translation>没有 Kavo Wexl 程序，请输入程序</translation>
        </message>
        <message>
            <source>No online-recording component is installed.</source>
            <translation>未安装在线录音组件。</translation>
        </message>
        <message>
            <source>No program to show "</source>
            <translation>没有可显示的程序 "</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>NOR</source>
            <extracomment>string 807</extracomment>
            <translation>或非</translation>
        </message>
        <message>
            <source>NOT</source>
            <extracomment>string 803</extracomment>
            <translation>非</translation>
        </message>
        <message>
            <source>Not possible to delete Input/Output Block</source>
            <extracomment>string 334</extracomment>
            <translation>无法删除输入/输出功能块</translation>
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
            <translation>编号</translation>
        </message>
        <message>
            <source>Number of Counts</source>
            <translation>计数次数</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>编号:</translation>
        </message>
        <message>
            <source>Nuvel</source>
            <extracomment>string 57344, string 6135</extracomment>
            <translation>Nuvel</translation>
        </message>
        <message>
            <source>Nuvel &amp;Help	F1</source>
            <translation>Nuvel 帮助(&amp;H)	F1</translation>
        </message>
        <message>
            <source>O K !</source>
            <extracomment>string 6120</extracomment>
            <translation>完成！</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>关</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>string 944</extracomment>
            <translation>断</translation>
        </message>
        <message>
            <source>Off Delay</source>
            <extracomment>string 811</extracomment>
            <translation>断电延时</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Old  Password</source>
            <translation>旧密码</translation>
        </message>
        <message>
            <source>Old Number</source>
            <translation>原编号</translation>
        </message>
        <message>
            <source>Old password</source>
            <translation>旧密码</translation>
        </message>
        <message>
            <source>Old version of Wexl or DHK or no communication.</source>
            <extracomment>string 6115</extracomment>
            <translation>Wexl 或 DHK 版本过旧，或无通讯。</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>橄榄色</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>开</translation>
        </message>
        <message>
            <source>On</source>
            <extracomment>string 943</extracomment>
            <translation>通</translation>
        </message>
        <message>
            <source>On Delay</source>
            <extracomment>string 810</extracomment>
            <translation>通电延时</translation>
        </message>
        <message>
            <source>On delay</source>
            <extracomment>string 815</extracomment>
            <translation>通电延时</translation>
        </message>
        <message>
            <source>Online Record</source>
            <translation>在线记录</translation>
        </message>
        <message>
            <source>Only free Outputs can be set to ON or OFF</source>
            <translation>只有空闲输出可以设为开或关</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Open Emulation View</source>
            <translation>打开仿真视图</translation>
        </message>
        <message>
            <source>Open Logic View</source>
            <translation>打开逻辑视图</translation>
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
            <translation>输出</translation>
        </message>
        <message>
            <source>Out off maximum recording number! A function block has max. 255 recordings</source>
            <extracomment>string 277</extracomment>
            <translation>超出最大记录数！一个功能块最多 255 条记录</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>输出</translation>
        </message>
        <message>
            <source>Output Icon must be placed in Output Rectangle</source>
            <extracomment>string 330</extracomment>
            <translation>输出图标必须放在输出区内</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>打印设置(&amp;R)...</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>页面</translation>
        </message>
        <message>
            <source>Page  Set&amp;up...</source>
            <translation>页面设置(&amp;U)...</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>页面设置</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Password for outcoming calls</source>
            <translation>去电密码</translation>
        </message>
        <message>
            <source>Password Voice Module</source>
            <translation>语音模块密码</translation>
        </message>
        <message>
            <source>Password voice Module</source>
            <translation>语音模块密码</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>PC-&gt;Kavo Wexl	Ctrl+W</source>
            <translation>电脑 -&gt; Kavo Wexl	Ctrl+W</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF 文件 (*.pdf)</translation>
        </message>
        <message>
            <source>pen color</source>
            <translation>画笔颜色</translation>
        </message>
        <message>
            <source>pen style</source>
            <translation>画笔样式</translation>
        </message>
        <message>
            <source>pen width</source>
            <translation>画笔宽度</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>电话号码</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>电话号码</translation>
        </message>
        <message>
            <source>Play</source>
            <extracomment>string 865</extracomment>
            <translation>播放</translation>
        </message>
        <message>
            <source>Playing Block</source>
            <extracomment>string 834</extracomment>
            <translation>播放块</translation>
        </message>
        <message>
            <source>Please enter a number between %s and %s.</source>
            <extracomment>string 1962</extracomment>
            <translation>请输入 %s 到 %s 之间的数字。</translation>
        </message>
        <message>
            <source>Please enter a number between 0.0 and 10.0.</source>
            <translation>请输入 0.0 到 10.0 之间的数字。</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>请输入数字。</translation>
        </message>
        <message>
            <source>Please enter an integer between %s and %s.</source>
            <extracomment>string 1963</extracomment>
            <translation>请输入 %s 到 %s 之间的整数。</translation>
        </message>
        <message>
            <source>Please install Chinese char sets to view Chinese language !</source>
            <translation>请安装中文字符集以显示中文！</translation>
        </message>
        <message>
            <source>Please install Russian char sets to view Russian language !</source>
            <translation>请安装俄文字符集以显示俄语！</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.</source>
            <translation>请重新启动 Nuvel 软件。</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.
Nuvel will now close. When you start it again, it shows the chosen language.</source>
            <translation>请重新启动 Nuvel 软件。
Nuvel 现在将关闭。再次启动时将显示所选语言。</translation>
        </message>
        <message>
            <source>Please select</source>
            <extracomment>string 947</extracomment>
            <translation>请选择</translation>
        </message>
        <message>
            <source>Please select a Recording. The new Recording will be inserted before the selected Record</source>
            <extracomment>string 276</extracomment>
            <translation>请选择一条记录。新记录将插入到所选记录之前</translation>
        </message>
        <message>
            <source>Please select recording to delete.</source>
            <extracomment>string 279</extracomment>
            <translation>请选择要删除的记录。</translation>
        </message>
        <message>
            <source>Please select recording to modify.</source>
            <extracomment>string 287</extracomment>
            <translation>请选择要修改的记录。</translation>
        </message>
        <message>
            <source>Please select Year between 2000 ~ 3000</source>
            <extracomment>string 6114</extracomment>
            <translation>请选择 2000 ~ 3000 之间的年份</translation>
        </message>
        <message>
            <source>Please use Pelmo2004 for LAD Software!</source>
            <translation>梯形图程序请使用 Pelmo2004！</translation>
        </message>
        <message>
            <source>Please wait. Kavo Wexl is dialing or processing</source>
            <extracomment>string 6104</extracomment>
            <translation>请稍候，Kavo Wexl 正在拨号或处理</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>多边形</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>PORT %d </source>
            <extracomment>string 6101</extracomment>
            <translation>端口 %d </translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <translation>属性(&amp;O)...</translation>
        </message>
        <message>
            <source>Preview  failed</source>
            <extracomment>string 931</extracomment>
            <translation>预览失败</translation>
        </message>
        <message>
            <source>Print</source>
            <extracomment>string 945</extracomment>
            <translation>打印</translation>
        </message>
        <message>
            <source>Print on several pages</source>
            <translation>分多页打印</translation>
        </message>
        <message>
            <source>Print pre&amp;view</source>
            <translation>打印预览(&amp;V)</translation>
        </message>
        <message>
            <source>Print preview</source>
            <extracomment>string 946</extracomment>
            <translation>打印预览</translation>
        </message>
        <message>
            <source>Print to PDF file</source>
            <translation>打印到 PDF 文件</translation>
        </message>
        <message>
            <source>Printer Paper Size:</source>
            <translation>打印机纸张尺寸:</translation>
        </message>
        <message>
            <source>Printer Setup</source>
            <translation>打印机设置</translation>
        </message>
        <message>
            <source>Printer:</source>
            <translation>打印机:</translation>
        </message>
        <message>
            <source>Program failure. Continue?</source>
            <extracomment>string 6124</extracomment>
            <translation>程序故障。是否继续？</translation>
        </message>
        <message>
            <source>Program Rules</source>
            <translation>程序规则</translation>
        </message>
        <message>
            <source>Proper&amp;ties...</source>
            <translation>属性(&amp;T)...</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>Puls length</source>
            <translation>脉冲长度</translation>
        </message>
        <message>
            <source>Puls Shaping</source>
            <extracomment>string 812</extracomment>
            <translation>脉冲整形</translation>
        </message>
        <message>
            <source>Pulse In</source>
            <extracomment>string 861</extracomment>
            <translation>脉冲输入</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>紫色</translation>
        </message>
        <message>
            <source>Qt %1 (built with Qt %2)</source>
            <translation>Qt %1（使用 Qt %2 构建）</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>读取</translation>
        </message>
        <message>
            <source>Reading Error. Please try again</source>
            <extracomment>string 6127</extracomment>
            <translation>读取错误，请重试</translation>
        </message>
        <message>
            <source>Reading. Please wait</source>
            <extracomment>string 6117</extracomment>
            <translation>正在读取，请稍候</translation>
        </message>
        <message>
            <source>Reading. Please wait </source>
            <translation>正在读取，请稍候 </translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>就绪</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>最近的文件</translation>
        </message>
        <message>
            <source>Record</source>
            <extracomment>string 862</extracomment>
            <translation>录音</translation>
        </message>
        <message>
            <source>Recording Block</source>
            <extracomment>string 835</extracomment>
            <translation>录音块</translation>
        </message>
        <message>
            <source>Recording time 4 minutes (best sound quality)</source>
            <translation>录音时间 4 分钟（最佳音质）</translation>
        </message>
        <message>
            <source>Recording time 6 minutes (improved sound quality)</source>
            <translation>录音时间 6 分钟（较好音质）</translation>
        </message>
        <message>
            <source>Recording time 8 minutes (ordinary sound quality)</source>
            <translation>录音时间 8 分钟（普通音质）</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>矩形</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>红色</translation>
        </message>
        <message>
            <source>Relation</source>
            <translation>比较关系</translation>
        </message>
        <message>
            <source>Relation Value</source>
            <translation>比较值</translation>
        </message>
        <message>
            <source>Replace current settings with special Inputs?</source>
            <extracomment>string 315</extracomment>
            <translation>用特殊输入替换当前设置？</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>string 858</extracomment>
            <translation>复位</translation>
        </message>
        <message>
            <source>Revision</source>
            <extracomment>string 940</extracomment>
            <translation>版本</translation>
        </message>
        <message>
            <source>Revision:</source>
            <translation>版本:</translation>
        </message>
        <message>
            <source>RS relay</source>
            <extracomment>string 816</extracomment>
            <translation>RS 继电器</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>运行</translation>
        </message>
        <message>
            <source>Run after read</source>
            <translation>读取后运行</translation>
        </message>
        <message>
            <source>Run after write</source>
            <translation>写入后运行</translation>
        </message>
        <message>
            <source>Run Wexl OK!</source>
            <extracomment>string 6108</extracomment>
            <translation>Wexl 运行成功！</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄语</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>停止(&amp;T)</translation>
        </message>
        <message>
            <source>Sat to Sun</source>
            <extracomment>string 412</extracomment>
            <translation>周六至周日</translation>
        </message>
        <message>
            <source>Saturday</source>
            <extracomment>string 405</extracomment>
            <translation>星期六</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>另存为(&amp;A)...</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>另存为</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>比例</translation>
        </message>
        <message>
            <source>Scale to paper size</source>
            <translation>按纸张尺寸缩放</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Schematic Page Size</source>
            <translation>图纸页面尺寸</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>查找</translation>
        </message>
        <message>
            <source>Search By Comment</source>
            <translation>按注释查找</translation>
        </message>
        <message>
            <source>Search By Signal Number</source>
            <translation>按信号编号查找</translation>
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
            <translation>选择</translation>
        </message>
        <message>
            <source>Select &amp;All	Ctrl+A</source>
            <translation>全选(&amp;A)	Ctrl+A</translation>
        </message>
        <message>
            <source>Select OK to open Com Port or for dialing</source>
            <translation>选择确定以打开串口或拨号</translation>
        </message>
        <message>
            <source>Select Wexl Type</source>
            <translation>选择 Wexl 类型</translation>
        </message>
        <message>
            <source>Select wire Color</source>
            <extracomment>string 305</extracomment>
            <translation>选择连线颜色</translation>
        </message>
        <message>
            <source>Set</source>
            <extracomment>string 860</extracomment>
            <translation>置位</translation>
        </message>
        <message>
            <source>Set &amp;Password</source>
            <translation>设置密码(&amp;P)</translation>
        </message>
        <message>
            <source>Set Color of library Window</source>
            <translation>设置库窗口颜色</translation>
        </message>
        <message>
            <source>Set Date</source>
            <translation>设置日期</translation>
        </message>
        <message>
            <source>Set Fill Color</source>
            <translation>填充颜色</translation>
        </message>
        <message>
            <source>Set Fill Style</source>
            <translation>填充样式</translation>
        </message>
        <message>
            <source>Set first  voice message</source>
            <translation>设置第一条语音信息</translation>
        </message>
        <message>
            <source>Set Frame Color</source>
            <translation>设置框架颜色</translation>
        </message>
        <message>
            <source>Set Frame Window BK-Color</source>
            <translation>设置框架窗口背景色</translation>
        </message>
        <message>
            <source>Set Grid Color</source>
            <extracomment>string 304</extracomment>
            <translation>设置网格颜色</translation>
        </message>
        <message>
            <source>Set Kavo Wexl Type [12I /8Q]</source>
            <translation>设置 Kavo Wexl 类型 [12 入 /8 出]</translation>
        </message>
        <message>
            <source>Set Pin Number</source>
            <translation>设置引脚编号</translation>
        </message>
        <message>
            <source>Set Print Label Data</source>
            <translation>设置打印标签数据</translation>
        </message>
        <message>
            <source>Set printing Parameters</source>
            <translation>设置打印参数</translation>
        </message>
        <message>
            <source>Set Ring Times</source>
            <translation>设置振铃次数</translation>
        </message>
        <message>
            <source>Set Schematic Page Size</source>
            <translation>设置图纸页面尺寸</translation>
        </message>
        <message>
            <source>Set the voice password </source>
            <translation>设置语音密码 </translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>设置时间</translation>
        </message>
        <message>
            <source>Set Voice Module Recording Time.</source>
            <translation>设置语音模块录音时间。</translation>
        </message>
        <message>
            <source>Set Voice Module Type</source>
            <translation>设置语音模块类型</translation>
        </message>
        <message>
            <source>Set Window Color</source>
            <translation>设置窗口颜色</translation>
        </message>
        <message>
            <source>Set Window Color of Function Blocks</source>
            <extracomment>string 303</extracomment>
            <translation>设置功能块窗口颜色</translation>
        </message>
        <message>
            <source>Set Window Color of Logic Blocks</source>
            <extracomment>string 302</extracomment>
            <translation>设置逻辑块窗口颜色</translation>
        </message>
        <message>
            <source>Set Wire Color</source>
            <translation>设置连线颜色</translation>
        </message>
        <message>
            <source>Setting Output</source>
            <translation>输出设置</translation>
        </message>
        <message>
            <source>Setting ring times</source>
            <translation>设置振铃次数</translation>
        </message>
        <message>
            <source>SHIFT</source>
            <translation>SHIFT</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>银色</translation>
        </message>
        <message>
            <source>Simple</source>
            <translation>简单</translation>
        </message>
        <message>
            <source>Simulation</source>
            <translation>仿真运行</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>string 938</extracomment>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>尺寸:</translation>
        </message>
        <message>
            <source>Solid</source>
            <translation>实心</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙语</translation>
        </message>
        <message>
            <source>Special Input</source>
            <translation>特殊输入</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>标准</translation>
        </message>
        <message>
            <source>Start Color</source>
            <translation>起始颜色</translation>
        </message>
        <message>
            <source>Status</source>
            <extracomment>string 283</extracomment>
            <translation>状态</translation>
        </message>
        <message>
            <source>Step On/ Step Off Relays</source>
            <extracomment>string 813</extracomment>
            <translation>脉冲继电器</translation>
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
            <translation>样式</translation>
        </message>
        <message>
            <source>Sunday</source>
            <extracomment>string 406</extracomment>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>蓝绿</translation>
        </message>
        <message>
            <source>Telephone Generator</source>
            <extracomment>string 833</extracomment>
            <translation>电话发生器</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>文本:</translation>
        </message>
        <message>
            <source>Thanks to use Nuvel!</source>
            <translation>感谢使用 Nuvel！</translation>
        </message>
        <message>
            <source>The animation file holds no frames: </source>
            <translation>动画文件不含任何帧： </translation>
        </message>
        <message>
            <source>The animation file holds no pictures: </source>
            <translation>动画文件不含任何图像： </translation>
        </message>
        <message>
            <source>The animation file is damaged: </source>
            <translation>动画文件已损坏： </translation>
        </message>
        <message>
            <source>The animation is compressed in a way that cannot be played (uncompressed and RLE animations can be): </source>
            <translation>动画的压缩方式无法播放（可以播放未压缩和 RLE 动画）： </translation>
        </message>
        <message>
            <source>The animation is too large to be played: </source>
            <translation>动画太大，无法播放： </translation>
        </message>
        <message>
            <source>The animations of this view would take more than 256 MB; this one is not played: </source>
            <translation>此视图的动画将占用超过 256 MB 内存；此动画不播放： </translation>
        </message>
        <message>
            <source>The block property dialog is not available yet.</source>
            <extracomment>string 1961</extracomment>
            <translation>功能块属性对话框尚不可用。</translation>
        </message>
        <message>
            <source>The clipboard holds a damaged diagram: </source>
            <translation>剪贴板中的图已损坏: </translation>
        </message>
        <message>
            <source>The controller now holds an incomplete program. Write the program again.</source>
            <extracomment>string 6136</extracomment>
            <translation>控制器中的程序不完整，请重新写入程序。</translation>
        </message>
        <message>
            <source>The current setting is outside the active widow frame B%d</source>
            <extracomment>string 314</extracomment>
            <translation>当前设置超出活动窗口框架 B%d</translation>
        </message>
        <message>
            <source>The designated file is not a bitmap file</source>
            <extracomment>string 322</extracomment>
            <translation>指定的文件不是位图文件</translation>
        </message>
        <message>
            <source>The designated file is not an animation file: </source>
            <translation>指定的文件不是动画文件： </translation>
        </message>
        <message>
            <source>The help file "%1" is not installed.</source>
            <translation>帮助文件 "%1" 未安装。</translation>
        </message>
        <message>
            <source>The input had been connected.</source>
            <extracomment>string 352</extracomment>
            <translation>该输入已连接。</translation>
        </message>
        <message>
            <source>The numbering of the Function Blocks should be in accordance with the processing sequence of the program</source>
            <translation>功能块的编号应与程序的处理顺序一致</translation>
        </message>
        <message>
            <source>The page cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1970</extracomment>
            <translation>页面不能这么小：会有功能块超出页面。</translation>
        </message>
        <message>
            <source>The phone number is too long (at most 99 characters).</source>
            <translation>电话号码太长（最多 99 个字符）。</translation>
        </message>
        <message>
            <source>The program is running,will now restore it</source>
            <translation>程序已在运行，现在将恢复其窗口</translation>
        </message>
        <message>
            <source>The program was written, but reading it back for the check failed.</source>
            <extracomment>string 6138</extracomment>
            <translation>程序已写入，但回读校验失败。</translation>
        </message>
        <message>
            <source>The programming tool of the Kavo Wexl logic relay.</source>
            <translation>Kavo Wexl 逻辑继电器的编程工具。</translation>
        </message>
        <message>
            <source>The window cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1960</extracomment>
            <translation>窗口不能这么小：会有功能块超出窗口。</translation>
        </message>
        <message>
            <source>There is only one recording. Deleting not possible</source>
            <extracomment>string 280</extracomment>
            <translation>只有一条记录，无法删除</translation>
        </message>
        <message>
            <source>This simulation calculation is not allowed</source>
            <extracomment>string 328</extracomment>
            <translation>不允许此仿真计算</translation>
        </message>
        <message>
            <source>Thursday</source>
            <extracomment>string 403</extracomment>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Time</source>
            <extracomment>string 285</extracomment>
            <translation>时间</translation>
        </message>
        <message>
            <source>Time Clock</source>
            <extracomment>string 818</extracomment>
            <translation>时钟</translation>
        </message>
        <message>
            <source>Time type</source>
            <translation>时间单位</translation>
        </message>
        <message>
            <source>Time value less than 0.07sec. may be to low for processing by Kavo Wexl</source>
            <extracomment>string 924</extracomment>
            <translation>小于 0.07 秒的时间值对 Kavo Wexl 可能过短</translation>
        </message>
        <message>
            <source>Times( 3 - 6 )</source>
            <translation>次数( 3 - 6 )</translation>
        </message>
        <message>
            <source>Title</source>
            <extracomment>string 937</extracomment>
            <translation>标题</translation>
        </message>
        <message>
            <source>Title:</source>
            <translation>标题:</translation>
        </message>
        <message>
            <source>Trigger</source>
            <extracomment>string 857</extracomment>
            <translation>触发</translation>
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
            <translation>仿真类型</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>单位</translation>
        </message>
        <message>
            <source>Unlinked Blocks can not be written</source>
            <extracomment>string 333</extracomment>
            <translation>未连接的功能块不能写入</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>string 337</extracomment>
            <translation>无标题</translation>
        </message>
        <message>
            <source>Up counter</source>
            <extracomment>string 817</extracomment>
            <translation>加计数器</translation>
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
            <translation>中间继电器编号超出范围，请输入 0 到 126 之间的数字</translation>
        </message>
        <message>
            <source>Verify after write</source>
            <translation>写入后校验</translation>
        </message>
        <message>
            <source>Verify after write failed: the controller's memory at 0x%04X holds 0x%02X where 0x%02X was written. The program in the controller is not the one written; write it again.</source>
            <extracomment>string 6137</extracomment>
            <translation>写入后校验失败：控制器存储器地址 0x%04X 处为 0x%02X，而写入的是 0x%02X。控制器中的程序与写入的不同，请重新写入。</translation>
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
            <translation>周</translation>
        </message>
        <message>
            <source>Week Style</source>
            <translation>星期方式</translation>
        </message>
        <message>
            <source>Wexl Address successful!</source>
            <extracomment>string 6110</extracomment>
            <translation>Wexl 地址设置成功！</translation>
        </message>
        <message>
            <source>Wexl Files (*.wex)</source>
            <translation>Wexl 文件 (*.wex)</translation>
        </message>
        <message>
            <source>White</source>
            <translation>白色</translation>
        </message>
        <message>
            <source>Winter - Summer Time</source>
            <translation>冬令时 - 夏令时</translation>
        </message>
        <message>
            <source>Without connection to other Blocks</source>
            <extracomment>string 921</extracomment>
            <translation>未与其他功能块连接</translation>
        </message>
        <message>
            <source>WorkBox</source>
            <translation>工具箱</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>写入</translation>
        </message>
        <message>
            <source>Writing Error. Please try again</source>
            <extracomment>string 6128</extracomment>
            <translation>写入错误，请重试</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait</source>
            <extracomment>string 6119</extracomment>
            <translation>正在写入，请稍候</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait </source>
            <translation>正在写入，请稍候 </translation>
        </message>
        <message>
            <source>Wrong frame Title</source>
            <extracomment>string 318</extracomment>
            <translation>窗口标题错误</translation>
        </message>
        <message>
            <source>Wrong information of Bitmaps</source>
            <extracomment>string 323</extracomment>
            <translation>位图信息错误</translation>
        </message>
        <message>
            <source>Wrong Kavo Wexl Address</source>
            <extracomment>string 6103</extracomment>
            <translation>Kavo Wexl 地址错误</translation>
        </message>
        <message>
            <source>Wrong length of Bitmap file</source>
            <extracomment>string 321</extracomment>
            <translation>位图文件长度错误</translation>
        </message>
        <message>
            <source>Wrong Password. Please try again.</source>
            <extracomment>string 6106</extracomment>
            <translation>密码错误，请重试。</translation>
        </message>
        <message>
            <source>XOR</source>
            <extracomment>string 804</extracomment>
            <translation>异或</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黄色</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
    </context>
</TS>

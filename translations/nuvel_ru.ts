<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Nuvel</name>
        <message>
            <source> Date or Time out of Range!</source>
            <extracomment>string 290</extracomment>
            <translation> Дата или время вне допустимого диапазона!</translation>
        </message>
        <message>
            <source> Please insert new password</source>
            <extracomment>string 6126</extracomment>
            <translation> Введите новый пароль</translation>
        </message>
        <message>
            <source>%d Blocks Used</source>
            <extracomment>string 313</extracomment>
            <translation>Занято блоков: %d</translation>
        </message>
        <message>
            <source>&amp;About Kavo Wexl</source>
            <translation>&amp;О Kavo Wexl</translation>
        </message>
        <message>
            <source>&amp;Accessorise Toolbar</source>
            <translation>Панель &amp;принадлежностей</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Упорядочить значки</translation>
        </message>
        <message>
            <source>&amp;Bottom-&gt;Right</source>
            <translation>&amp;Низ-&gt;Право</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>&amp;Каскадом</translation>
        </message>
        <message>
            <source>&amp;Close	Ctrl+F4</source>
            <translation>&amp;Закрыть	Ctrl+F4</translation>
        </message>
        <message>
            <source>&amp;Configuration</source>
            <translation>&amp;Настройка связи</translation>
        </message>
        <message>
            <source>&amp;Controller</source>
            <translation>&amp;Контроллер</translation>
        </message>
        <message>
            <source>&amp;Controller Toolbar</source>
            <translation>Панель &amp;контроллера</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Копировать</translation>
        </message>
        <message>
            <source>&amp;Copy	Ctrl+C</source>
            <translation>&amp;Копировать	Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Удалить</translation>
        </message>
        <message>
            <source>&amp;Delete	Del</source>
            <translation>&amp;Удалить	Del</translation>
        </message>
        <message>
            <source>&amp;Diagnosis of Kavo Wexl</source>
            <translation>&amp;Диагностика Kavo Wexl</translation>
        </message>
        <message>
            <source>&amp;Disconnect Line</source>
            <translation>&amp;Разорвать связь</translation>
        </message>
        <message>
            <source>&amp;Display front</source>
            <translation>&amp;На передний план</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Правка</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>&amp;Fill gradual color</source>
            <translation>&amp;Градиентная заливка</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Найти</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Язык</translation>
        </message>
        <message>
            <source>&amp;Left-&gt;Bottom</source>
            <translation>&amp;Лево-&gt;Низ</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Линия</translation>
        </message>
        <message>
            <source>&amp;Modify Output Status</source>
            <translation>&amp;Изменить состояние выходов</translation>
        </message>
        <message>
            <source>&amp;New	Ctrl+N</source>
            <translation>&amp;Создать	Ctrl+N</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <translation>&amp;Открыть...	Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <translation>В&amp;ставить	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Print...	Ctrl+P</source>
            <translation>&amp;Печать...	Ctrl+P</translation>
        </message>
        <message>
            <source>&amp;Read from Controller</source>
            <translation>&amp;Прочитать из контроллера</translation>
        </message>
        <message>
            <source>&amp;Restore	Ctrl+Y</source>
            <translation>&amp;Повторить	Ctrl+Y</translation>
        </message>
        <message>
            <source>&amp;Right-&gt;Top</source>
            <translation>&amp;Право-&gt;Верх</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>&amp;Пуск</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <translation>&amp;Сохранить	Ctrl+S</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Строка &amp;состояния</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>&amp;Мозаикой</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>Панель &amp;инструментов</translation>
        </message>
        <message>
            <source>&amp;Top-&gt;Left</source>
            <translation>&amp;Верх-&gt;Лево</translation>
        </message>
        <message>
            <source>&amp;Undo	Ctrl+Z</source>
            <translation>&amp;Отменить	Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Вид</translation>
        </message>
        <message>
            <source>&amp;Voice Module</source>
            <translation>&amp;Речевой модуль</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Окно</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Масштаб</translation>
        </message>
        <message>
            <source>12 Input and 8 Output</source>
            <translation>12 входов и 8 выходов</translation>
        </message>
        <message>
            <source>6 Input and 4 Output</source>
            <translation>6 входов и 4 выхода</translation>
        </message>
        <message>
            <source>[%d Frames Complete]</source>
            <extracomment>string 6118</extracomment>
            <translation>[Готово кадров: %d]</translation>
        </message>
        <message>
            <source>A file error occurred while accessing %s.</source>
            <extracomment>string 6129</extracomment>
            <translation>Ошибка файла при обращении к %s.</translation>
        </message>
        <message>
            <source>A program is being written to the controller. Closing now leaves it with an incomplete program. Close anyway?</source>
            <translation>Программа записывается в контроллер. Если закрыть сейчас, в нём останется неполная программа. Всё равно закрыть?</translation>
        </message>
        <message>
            <source>About Nuvel</source>
            <translation>О программе Nuvel</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Все файлы (*)</translation>
        </message>
        <message>
            <source>Analog comperator</source>
            <extracomment>string 819</extracomment>
            <translation>Аналоговый компаратор</translation>
        </message>
        <message>
            <source>Analog Data</source>
            <translation>Аналоговое значение</translation>
        </message>
        <message>
            <source>Analog data</source>
            <translation>Аналоговые данные</translation>
        </message>
        <message>
            <source>Analog Input</source>
            <translation>Аналоговый вход</translation>
        </message>
        <message>
            <source>AND</source>
            <extracomment>string 800</extracomment>
            <translation>И</translation>
        </message>
        <message>
            <source>Animation file not found: </source>
            <translation>Файл анимации не найден: </translation>
        </message>
        <message>
            <source>Aqua</source>
            <translation>Голубой</translation>
        </message>
        <message>
            <source>At least %1 x %2 %3, so that every block stays on the page</source>
            <translation>Не менее %1 x %2 %3, чтобы все блоки остались на странице</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Автоматически</translation>
        </message>
        <message>
            <source>Avi</source>
            <translation>Avi</translation>
        </message>
        <message>
            <source>Avi Files (*.avi)</source>
            <translation>Файлы Avi (*.avi)</translation>
        </message>
        <message>
            <source>B1~B127</source>
            <translation>B1~B127</translation>
        </message>
        <message>
            <source>Bitmap</source>
            <translation>Рисунок</translation>
        </message>
        <message>
            <source>Bitmap Files (*.bmp)</source>
            <translation>Файлы точечных рисунков (*.bmp)</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Чёрный</translation>
        </message>
        <message>
            <source>Blinker</source>
            <extracomment>string 814</extracomment>
            <translation>Мигалка</translation>
        </message>
        <message>
            <source>Block without Input can not be written</source>
            <extracomment>string 340</extracomment>
            <translation>Блок без входа нельзя записать</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Синий</translation>
        </message>
        <message>
            <source>brush color</source>
            <translation>цвет кисти</translation>
        </message>
        <message>
            <source>brush style</source>
            <translation>стиль кисти</translation>
        </message>
        <message>
            <source>By &amp;Block Number	Ctrl+Shift+F</source>
            <translation>По &amp;номеру блока	Ctrl+Shift+F</translation>
        </message>
        <message>
            <source>By &amp;Name	Ctrl+F</source>
            <translation>По &amp;имени	Ctrl+F</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Cannot open "</source>
            <translation>Не удаётся открыть "</translation>
        </message>
        <message>
            <source>Cannot save "</source>
            <translation>Не удаётся сохранить "</translation>
        </message>
        <message>
            <source>Cannot write the settings file </source>
            <translation>Не удаётся записать файл настроек </translation>
        </message>
        <message>
            <source>Canvas</source>
            <translation>Холст</translation>
        </message>
        <message>
            <source>Change Block Number</source>
            <translation>Изменить номер блока</translation>
        </message>
        <message>
            <source>Change Block Number...</source>
            <translation>Изменить номер блока...</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Addr</source>
            <translation>Изменить адрес Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Address</source>
            <translation>Изменить адрес Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Time</source>
            <translation>Изменить время Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Line No</source>
            <translation>Изменить номер линии</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Изменить пароль</translation>
        </message>
        <message>
            <source>Characters the text code page cannot hold were replaced by "?".</source>
            <translation>Символы, которых нет в кодовой странице текста, заменены на "?".</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Китайский (упрощённый)</translation>
        </message>
        <message>
            <source>Chinese Traditional</source>
            <translation>Китайский (традиционный)</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Круг</translation>
        </message>
        <message>
            <source>Clock Setup</source>
            <translation>Настройка часов</translation>
        </message>
        <message>
            <source>Close Emulation View</source>
            <translation>Закрыть представление эмуляции</translation>
        </message>
        <message>
            <source>Close Logic View</source>
            <translation>Закрыть логическое представление</translation>
        </message>
        <message>
            <source>Color of FB Window</source>
            <translation>Цвет окна ФБ</translation>
        </message>
        <message>
            <source>Comment</source>
            <translation>Комментарий</translation>
        </message>
        <message>
            <source>Communication Error. May be caused by bad line or wrong Address. 
Please check line or select Option to read current Address
</source>
            <extracomment>string 6102</extracomment>
            <translation>Ошибка связи. Возможная причина: плохая линия или неверный адрес. 
Проверьте линию или выберите вариант чтения текущего адреса
</translation>
        </message>
        <message>
            <source>Communication failure</source>
            <extracomment>string 6116</extracomment>
            <translation>Сбой связи</translation>
        </message>
        <message>
            <source>Communication Open Aborted</source>
            <extracomment>string 6100</extracomment>
            <translation>Открытие связи прервано</translation>
        </message>
        <message>
            <source>Compiling</source>
            <translation>Компиляция</translation>
        </message>
        <message>
            <source>Compiling. Please wait</source>
            <extracomment>string 920</extracomment>
            <translation>Компиляция. Подождите</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Настройка связи</translation>
        </message>
        <message>
            <source>Confirm</source>
            <extracomment>string 316</extracomment>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Connect with cut Line</source>
            <translation>Соединить разорванной линией</translation>
        </message>
        <message>
            <source>Connect with Line</source>
            <translation>Соединить линией</translation>
        </message>
        <message>
            <source>Connect without Line</source>
            <translation>Соединить без линии</translation>
        </message>
        <message>
            <source>Connection failure. Please check phone number. To dial an extension number add "$" before the extension number and try again.</source>
            <extracomment>string 6134</extracomment>
            <translation>Сбой соединения. Проверьте номер телефона. Для набора добавочного номера поставьте "$" перед ним и повторите попытку.</translation>
        </message>
        <message>
            <source>Connection successful. The system is ready.</source>
            <extracomment>string 6133</extracomment>
            <translation>Соединение установлено. Система готова.</translation>
        </message>
        <message>
            <source>Controller</source>
            <translation>Контроллер</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>CTRL</source>
            <translation>CTRL</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Вырезать</translation>
        </message>
        <message>
            <source>Cu&amp;t	Ctrl+X</source>
            <translation>&amp;Вырезать	Ctrl+X</translation>
        </message>
        <message>
            <source>Current Address</source>
            <translation>Текущий адрес</translation>
        </message>
        <message>
            <source>Current Block Number</source>
            <translation>Текущий номер блока</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address</source>
            <translation>Текущий адрес Kavo Wexl</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address </source>
            <extracomment>string 6111</extracomment>
            <translation>Текущий адрес Kavo Wexl </translation>
        </message>
        <message>
            <source>Current Status</source>
            <translation>Текущее состояние</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Особый</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>Dash</source>
            <translation>Штрих</translation>
        </message>
        <message>
            <source>Dash Dot</source>
            <translation>Штрих-пунктир</translation>
        </message>
        <message>
            <source>Dash Dot Dot</source>
            <translation>Штрих-две точки</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Данные</translation>
        </message>
        <message>
            <source>Data transfer with Kavo Wexl. Select cancel to stop</source>
            <translation>Обмен данными с Kavo Wexl. Нажмите «Отмена», чтобы остановить</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>string 284, string 941</extracomment>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Date Style</source>
            <translation>Режим даты</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Дата:</translation>
        </message>
        <message>
            <source>Designated Bitmap file not found</source>
            <extracomment>string 320</extracomment>
            <translation>Указанный файл растрового рисунка не найден</translation>
        </message>
        <message>
            <source>DHK VER :  %2.2f</source>
            <translation>Версия DHK :  %2.2f</translation>
        </message>
        <message>
            <source>Diagnosis</source>
            <translation>Диагностика</translation>
        </message>
        <message>
            <source>Diagnosis Dialog</source>
            <translation>Диагностика</translation>
        </message>
        <message>
            <source>Dialing completed. Modem is called up</source>
            <extracomment>string 6132</extracomment>
            <translation>Набор завершён. Вызывается модем</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Цифровой вход</translation>
        </message>
        <message>
            <source>Display Comment</source>
            <translation>Показывать комментарий</translation>
        </message>
        <message>
            <source>Display Parameters</source>
            <translation>Показывать параметры</translation>
        </message>
        <message>
            <source>display parameters</source>
            <translation>показывать параметры</translation>
        </message>
        <message>
            <source>Display rear</source>
            <translation>На задний план</translation>
        </message>
        <message>
            <source>Do not show anymore</source>
            <translation>Больше не показывать</translation>
        </message>
        <message>
            <source>Do you want to delete the recording?</source>
            <extracomment>string 281</extracomment>
            <translation>Удалить запись?</translation>
        </message>
        <message>
            <source>Do you want to delete this recording?</source>
            <extracomment>string 286</extracomment>
            <translation>Удалить эту запись?</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Точки</translation>
        </message>
        <message>
            <source>Down counter</source>
            <extracomment>string 820</extracomment>
            <translation>Вычитающий счётчик</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Download completed</source>
            <extracomment>string 6107</extracomment>
            <translation>Загрузка завершена</translation>
        </message>
        <message>
            <source>DrawBy</source>
            <extracomment>string 942</extracomment>
            <translation>Чертил</translation>
        </message>
        <message>
            <source>Drawn By:</source>
            <translation>Чертил:</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>В&amp;ыход</translation>
        </message>
        <message>
            <source>Elbow</source>
            <translation>Колено</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Эллипс</translation>
        </message>
        <message>
            <source>Emulation</source>
            <extracomment>string 301</extracomment>
            <translation>Эмуляция</translation>
        </message>
        <message>
            <source>end color</source>
            <translation>конечный цвет</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Английский</translation>
        </message>
        <message>
            <source>Enter Comment</source>
            <translation>Введите комментарий</translation>
        </message>
        <message>
            <source>Enter the Signal Number</source>
            <translation>Введите номер сигнала</translation>
        </message>
        <message>
            <source>ERROR: Block can not be placed outside the active Window</source>
            <extracomment>string 339</extracomment>
            <translation>ОШИБКА: блок нельзя разместить вне активного окна</translation>
        </message>
        <message>
            <source>Error: Middle Relay Number is already being used</source>
            <extracomment>string 317</extracomment>
            <translation>Ошибка: этот номер промежуточного реле уже занят</translation>
        </message>
        <message>
            <source>Error: Please point inside active Window.</source>
            <extracomment>string 453</extracomment>
            <translation>Ошибка: укажите точку внутри активного окна.</translation>
        </message>
        <message>
            <source>Everything OK. Program can be downloaded to Kavo Wexl</source>
            <extracomment>string 923</extracomment>
            <translation>Всё в порядке. Программу можно загрузить в Kavo Wexl</translation>
        </message>
        <message>
            <source>Failed to print</source>
            <extracomment>string 930</extracomment>
            <translation>Не удалось напечатать</translation>
        </message>
        <message>
            <source>FBD -&gt; LAD</source>
            <translation>ФБД -&gt; РКС</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>string 936</extracomment>
            <translation>Файл</translation>
        </message>
        <message>
            <source>First Message at incoming call</source>
            <translation>Первое сообщение при входящем звонке</translation>
        </message>
        <message>
            <source>First Message at outgoing call</source>
            <translation>Первое сообщение при исходящем звонке</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Рамка</translation>
        </message>
        <message>
            <source>Free Output. Controller OK!</source>
            <extracomment>string 6113</extracomment>
            <translation>Выходы освобождены. Контроллер в порядке!</translation>
        </message>
        <message>
            <source>Free software under the MIT licence.</source>
            <translation>Свободное программное обеспечение под лицензией MIT.</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Французский</translation>
        </message>
        <message>
            <source>Fri to Sun</source>
            <extracomment>string 411</extracomment>
            <translation>Пт–Вс</translation>
        </message>
        <message>
            <source>Friday</source>
            <extracomment>string 404</extracomment>
            <translation>Пятница</translation>
        </message>
        <message>
            <source>Fuchsia</source>
            <translation>Фуксия</translation>
        </message>
        <message>
            <source>Fun</source>
            <translation>Функ</translation>
        </message>
        <message>
            <source>Further Recordings can only be added behind the last Recording.</source>
            <extracomment>string 275</extracomment>
            <translation>Новые записи можно добавлять только после последней записи.</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Немецкий</translation>
        </message>
        <message>
            <source>Get Kavo Wexl Address</source>
            <translation>Получить адрес Kavo Wexl</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Серый</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Зелёный</translation>
        </message>
        <message>
            <source>Hardware does not match required configuration in software. 

Do you want to continue?   

</source>
            <extracomment>string 6122</extracomment>
            <translation>Оборудование не соответствует конфигурации, заданной в программе. 

Продолжить?   

</translation>
        </message>
        <message>
            <source>Hollow</source>
            <translation>Пустая</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Горизонтально</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Час</translation>
        </message>
        <message>
            <source>In</source>
            <extracomment>string 854</extracomment>
            <translation>Вход</translation>
        </message>
        <message>
            <source>In1</source>
            <extracomment>string 850</extracomment>
            <translation>Вх1</translation>
        </message>
        <message>
            <source>In2</source>
            <extracomment>string 851</extracomment>
            <translation>Вх2</translation>
        </message>
        <message>
            <source>In3</source>
            <extracomment>string 852</extracomment>
            <translation>Вх3</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Дюймы</translation>
        </message>
        <message>
            <source>inches</source>
            <extracomment>string 881</extracomment>
            <translation>дюймы</translation>
        </message>
        <message>
            <source>Incoming Calls</source>
            <translation>Входящие вызовы</translation>
        </message>
        <message>
            <source>Incoming calls</source>
            <translation>Входящие звонки</translation>
        </message>
        <message>
            <source>Incoming calls accepted</source>
            <translation>Принимать входящие звонки</translation>
        </message>
        <message>
            <source>Input Icon must be placed in Input Rectangle</source>
            <extracomment>string 329</extracomment>
            <translation>Значок входа должен находиться в области входов</translation>
        </message>
        <message>
            <source>Input not connected</source>
            <extracomment>string 922</extracomment>
            <translation>Вход не подключён</translation>
        </message>
        <message>
            <source>Input or Output Numbers can not be smaller then 1</source>
            <extracomment>string 901</extracomment>
            <translation>Номера входов и выходов не могут быть меньше 1</translation>
        </message>
        <message>
            <source>Input Type</source>
            <translation>Тип входа</translation>
        </message>
        <message>
            <source>Input Wexl Password</source>
            <translation>Введите пароль Wexl</translation>
        </message>
        <message>
            <source>Inside Frame</source>
            <translation>Внутри рамки</translation>
        </message>
        <message>
            <source>Invalid link</source>
            <extracomment>string 327</extracomment>
            <translation>Недопустимое соединение</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <extracomment>string 900</extracomment>
            <translation>Недопустимый номер</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <extracomment>string 6125</extracomment>
            <translation>Недопустимый пароль</translation>
        </message>
        <message>
            <source>irregular</source>
            <translation>неравномерно</translation>
        </message>
        <message>
            <source>Kavo Wexl</source>
            <translation>Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl is processing. Please wait</source>
            <extracomment>string 6105</extracomment>
            <translation>Kavo Wexl занят. Подождите</translation>
        </message>
        <message>
            <source>Kavo Wexl Type</source>
            <translation>Тип Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl-&gt;PC</source>
            <translation>Kavo Wexl -&gt; ПК</translation>
        </message>
        <message>
            <source>LAD -&gt; FBD</source>
            <translation>РКС -&gt; ФБД</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Салатовый</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Линия</translation>
        </message>
        <message>
            <source>Line Error</source>
            <extracomment>string 201</extracomment>
            <translation>Ошибка линии</translation>
        </message>
        <message>
            <source>Link</source>
            <translation>Соединить</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>Лог</translation>
        </message>
        <message>
            <source>Logic</source>
            <extracomment>string 300</extracomment>
            <translation>Логика</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Вручную</translation>
        </message>
        <message>
            <source>Maroon</source>
            <translation>Бордовый</translation>
        </message>
        <message>
            <source>Max. 25 Digits</source>
            <translation>Не более 25 цифр</translation>
        </message>
        <message>
            <source>Max. Number of 127 Function Blocks exceeded. It is not possible to add more Function Blocks</source>
            <extracomment>string 336</extracomment>
            <translation>Превышено предельное число функциональных блоков (127). Добавить блоки невозможно</translation>
        </message>
        <message>
            <source>Maximal 100 indirect connections</source>
            <extracomment>string 932</extracomment>
            <translation>Не более 100 косвенных соединений</translation>
        </message>
        <message>
            <source>Maximal window size reached</source>
            <extracomment>string 933</extracomment>
            <translation>Достигнут наибольший размер окна</translation>
        </message>
        <message>
            <source>Memory Allocation Error. Please Close this menu and try again</source>
            <extracomment>string 221</extracomment>
            <translation>Ошибка выделения памяти. Закройте это меню и повторите попытку</translation>
        </message>
        <message>
            <source>middle color</source>
            <translation>средний цвет</translation>
        </message>
        <message>
            <source>Middle Relay</source>
            <translation>Промежуточное реле</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Миллиметры</translation>
        </message>
        <message>
            <source>millimeters</source>
            <extracomment>string 880</extracomment>
            <translation>миллиметры</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>мин</translation>
        </message>
        <message>
            <source>Minute</source>
            <translation>Минута</translation>
        </message>
        <message>
            <source>Modem</source>
            <translation>Модем</translation>
        </message>
        <message>
            <source>Modem is dialing.  Please wait for a moment......</source>
            <extracomment>string 6131</extracomment>
            <translation>Модем набирает номер. Подождите немного......</translation>
        </message>
        <message>
            <source>Modem is receiving information</source>
            <extracomment>string 6130</extracomment>
            <translation>Модем принимает данные</translation>
        </message>
        <message>
            <source>Modify Number</source>
            <translation>Изменить номер</translation>
        </message>
        <message>
            <source>Modify Output</source>
            <translation>Изменить выход</translation>
        </message>
        <message>
            <source>Mon to Fri</source>
            <extracomment>string 408</extracomment>
            <translation>Пн–Пт</translation>
        </message>
        <message>
            <source>Mon to Sat</source>
            <extracomment>string 409</extracomment>
            <translation>Пн–Сб</translation>
        </message>
        <message>
            <source>Mon to Sun</source>
            <extracomment>string 410</extracomment>
            <translation>Пн–Вс</translation>
        </message>
        <message>
            <source>Mon to Thurs</source>
            <extracomment>string 407</extracomment>
            <translation>Пн–Чт</translation>
        </message>
        <message>
            <source>Monday</source>
            <extracomment>string 400</extracomment>
            <translation>Понедельник</translation>
        </message>
        <message>
            <source>Monitor</source>
            <translation>Наблюдение</translation>
        </message>
        <message>
            <source>NAND</source>
            <extracomment>string 805</extracomment>
            <translation>И-НЕ</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>Тёмно-синий</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>New Address</source>
            <translation>Новый адрес</translation>
        </message>
        <message>
            <source>New Block Number</source>
            <translation>Новый номер блока</translation>
        </message>
        <message>
            <source>New Number</source>
            <translation>Новый номер</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Новый пароль</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Новый пароль</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>No Block found with this comment</source>
            <extracomment>string 331, string 332</extracomment>
            <translation>Блок с таким комментарием не найден</translation>
        </message>
        <message>
            <source>No Block Used</source>
            <translation>Блоки не заняты</translation>
        </message>
        <message>
            <source>No Fill</source>
            <translation>Без заливки</translation>
        </message>
        <message>
            <source>No Kavo Wexl  Program available. Please enter Program</source>
            <extracomment>string 6121</extracomment>
            <translation>Программа Kavo Wexl отсутствует. Введите программу</translation>
        </message>
        <message>
            <source>No online-recording component is installed.</source>
            <translation>Компонент онлайн-записи не установлен.</translation>
        </message>
        <message>
            <source>No program to show "</source>
            <translation>Нет программы для показа "</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>NOR</source>
            <extracomment>string 807</extracomment>
            <translation>ИЛИ-НЕ</translation>
        </message>
        <message>
            <source>NOT</source>
            <extracomment>string 803</extracomment>
            <translation>НЕ</translation>
        </message>
        <message>
            <source>Not possible to delete Input/Output Block</source>
            <extracomment>string 334</extracomment>
            <translation>Невозможно удалить блок входа/выхода</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Примечание</translation>
        </message>
        <message>
            <source>Note:M0--M126</source>
            <translation>Примечание:M0--M126</translation>
        </message>
        <message>
            <source>Number</source>
            <extracomment>string 282, string 939</extracomment>
            <translation>Номер</translation>
        </message>
        <message>
            <source>Number of Counts</source>
            <translation>Число отсчётов</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>Номер:</translation>
        </message>
        <message>
            <source>Nuvel</source>
            <extracomment>string 57344, string 6135</extracomment>
            <translation>Nuvel</translation>
        </message>
        <message>
            <source>Nuvel &amp;Help	F1</source>
            <translation>&amp;Справка Nuvel	F1</translation>
        </message>
        <message>
            <source>O K !</source>
            <extracomment>string 6120</extracomment>
            <translation>Г О Т О В О !</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>ВЫКЛ</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>string 944</extracomment>
            <translation>Выкл</translation>
        </message>
        <message>
            <source>Off Delay</source>
            <extracomment>string 811</extracomment>
            <translation>Задержка выключения</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Old  Password</source>
            <translation>Старый пароль</translation>
        </message>
        <message>
            <source>Old Number</source>
            <translation>Прежний номер</translation>
        </message>
        <message>
            <source>Old password</source>
            <translation>Старый пароль</translation>
        </message>
        <message>
            <source>Old version of Wexl or DHK or no communication.</source>
            <extracomment>string 6115</extracomment>
            <translation>Старая версия Wexl или DHK, либо нет связи.</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>Оливковый</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>ВКЛ</translation>
        </message>
        <message>
            <source>On</source>
            <extracomment>string 943</extracomment>
            <translation>Вкл</translation>
        </message>
        <message>
            <source>On Delay</source>
            <extracomment>string 810</extracomment>
            <translation>Задержка включения</translation>
        </message>
        <message>
            <source>On delay</source>
            <extracomment>string 815</extracomment>
            <translation>Задержка включения</translation>
        </message>
        <message>
            <source>Online Record</source>
            <translation>Запись в реальном времени</translation>
        </message>
        <message>
            <source>Only free Outputs can be set to ON or OFF</source>
            <translation>Включать и выключать можно только свободные выходы</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Open Emulation View</source>
            <translation>Открыть представление эмуляции</translation>
        </message>
        <message>
            <source>Open Logic View</source>
            <translation>Открыть логическое представление</translation>
        </message>
        <message>
            <source>OR</source>
            <extracomment>string 802</extracomment>
            <translation>ИЛИ</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Другой</translation>
        </message>
        <message>
            <source>Out</source>
            <extracomment>string 855</extracomment>
            <translation>Выход</translation>
        </message>
        <message>
            <source>Out off maximum recording number! A function block has max. 255 recordings</source>
            <extracomment>string 277</extracomment>
            <translation>Превышено наибольшее число записей! У функционального блока не более 255 записей</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Выход</translation>
        </message>
        <message>
            <source>Output Icon must be placed in Output Rectangle</source>
            <extracomment>string 330</extracomment>
            <translation>Значок выхода должен находиться в области выходов</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>&amp;Настройка принтера...</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Страница</translation>
        </message>
        <message>
            <source>Page  Set&amp;up...</source>
            <translation>Параметры с&amp;траницы...</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Параметры страницы</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Password for outcoming calls</source>
            <translation>Пароль для исходящих звонков</translation>
        </message>
        <message>
            <source>Password Voice Module</source>
            <translation>Пароль речевого модуля</translation>
        </message>
        <message>
            <source>Password voice Module</source>
            <translation>Пароль голосового модуля</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>PC-&gt;Kavo Wexl	Ctrl+W</source>
            <translation>ПК -&gt; Kavo Wexl	Ctrl+W</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Файлы PDF (*.pdf)</translation>
        </message>
        <message>
            <source>pen color</source>
            <translation>цвет пера</translation>
        </message>
        <message>
            <source>pen style</source>
            <translation>стиль пера</translation>
        </message>
        <message>
            <source>pen width</source>
            <translation>толщина пера</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>Номер телефона</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Номер телефона</translation>
        </message>
        <message>
            <source>Play</source>
            <extracomment>string 865</extracomment>
            <translation>Воспроизведение</translation>
        </message>
        <message>
            <source>Playing Block</source>
            <extracomment>string 834</extracomment>
            <translation>Блок воспроизведения</translation>
        </message>
        <message>
            <source>Please enter a number between %s and %s.</source>
            <extracomment>string 1962</extracomment>
            <translation>Введите число от %s до %s.</translation>
        </message>
        <message>
            <source>Please enter a number between 0.0 and 10.0.</source>
            <translation>Введите число от 0,0 до 10,0.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Введите число.</translation>
        </message>
        <message>
            <source>Please enter an integer between %s and %s.</source>
            <extracomment>string 1963</extracomment>
            <translation>Введите целое число от %s до %s.</translation>
        </message>
        <message>
            <source>Please install Chinese char sets to view Chinese language !</source>
            <translation>Установите китайские наборы символов, чтобы видеть китайский язык!</translation>
        </message>
        <message>
            <source>Please install Russian char sets to view Russian language !</source>
            <translation>Установите кириллические наборы символов, чтобы видеть русский язык!</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.</source>
            <translation>Перезапустите программу Nuvel.</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.
Nuvel will now close. When you start it again, it shows the chosen language.</source>
            <translation>Перезапустите программу Nuvel.
Сейчас Nuvel закроется. При следующем запуске он будет на выбранном языке.</translation>
        </message>
        <message>
            <source>Please select</source>
            <extracomment>string 947</extracomment>
            <translation>Выберите</translation>
        </message>
        <message>
            <source>Please select a Recording. The new Recording will be inserted before the selected Record</source>
            <extracomment>string 276</extracomment>
            <translation>Выберите запись. Новая запись будет вставлена перед выбранной</translation>
        </message>
        <message>
            <source>Please select recording to delete.</source>
            <extracomment>string 279</extracomment>
            <translation>Выберите запись для удаления.</translation>
        </message>
        <message>
            <source>Please select recording to modify.</source>
            <extracomment>string 287</extracomment>
            <translation>Выберите запись для изменения.</translation>
        </message>
        <message>
            <source>Please select Year between 2000 ~ 3000</source>
            <extracomment>string 6114</extracomment>
            <translation>Выберите год от 2000 до 3000</translation>
        </message>
        <message>
            <source>Please use Pelmo2004 for LAD Software!</source>
            <translation>Для программ РКС используйте Pelmo2004!</translation>
        </message>
        <message>
            <source>Please wait. Kavo Wexl is dialing or processing</source>
            <extracomment>string 6104</extracomment>
            <translation>Подождите. Kavo Wexl набирает номер или занят</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Многоугольник</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>PORT %d </source>
            <extracomment>string 6101</extracomment>
            <translation>ПОРТ %d </translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <translation>С&amp;войства...</translation>
        </message>
        <message>
            <source>Preview  failed</source>
            <extracomment>string 931</extracomment>
            <translation>Не удалось показать предпросмотр</translation>
        </message>
        <message>
            <source>Print</source>
            <extracomment>string 945</extracomment>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Print on several pages</source>
            <translation>Печатать на нескольких страницах</translation>
        </message>
        <message>
            <source>Print pre&amp;view</source>
            <translation>Пред&amp;варительный просмотр</translation>
        </message>
        <message>
            <source>Print preview</source>
            <extracomment>string 946</extracomment>
            <translation>Предварительный просмотр</translation>
        </message>
        <message>
            <source>Print to PDF file</source>
            <translation>Печать в файл PDF</translation>
        </message>
        <message>
            <source>Printer Paper Size:</source>
            <translation>Формат бумаги принтера:</translation>
        </message>
        <message>
            <source>Printer Setup</source>
            <translation>Настройка принтера</translation>
        </message>
        <message>
            <source>Printer:</source>
            <translation>Принтер:</translation>
        </message>
        <message>
            <source>Program failure. Continue?</source>
            <extracomment>string 6124</extracomment>
            <translation>Сбой программы. Продолжить?</translation>
        </message>
        <message>
            <source>Program Rules</source>
            <translation>Правила программы</translation>
        </message>
        <message>
            <source>Proper&amp;ties...</source>
            <translation>&amp;Свойства...</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Свойства</translation>
        </message>
        <message>
            <source>Puls length</source>
            <translation>Длительность импульса</translation>
        </message>
        <message>
            <source>Puls Shaping</source>
            <extracomment>string 812</extracomment>
            <translation>Формирователь импульса</translation>
        </message>
        <message>
            <source>Pulse In</source>
            <extracomment>string 861</extracomment>
            <translation>Импульсный вход</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Фиолетовый</translation>
        </message>
        <message>
            <source>Qt %1 (built with Qt %2)</source>
            <translation>Qt %1 (собрано с Qt %2)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Чтение</translation>
        </message>
        <message>
            <source>Reading Error. Please try again</source>
            <extracomment>string 6127</extracomment>
            <translation>Ошибка чтения. Повторите попытку</translation>
        </message>
        <message>
            <source>Reading. Please wait</source>
            <extracomment>string 6117</extracomment>
            <translation>Чтение. Подождите</translation>
        </message>
        <message>
            <source>Reading. Please wait </source>
            <translation>Чтение. Подождите </translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Последний файл</translation>
        </message>
        <message>
            <source>Record</source>
            <extracomment>string 862</extracomment>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Recording Block</source>
            <extracomment>string 835</extracomment>
            <translation>Блок записи</translation>
        </message>
        <message>
            <source>Recording time 4 minutes (best sound quality)</source>
            <translation>Время записи 4 минуты (лучшее качество звука)</translation>
        </message>
        <message>
            <source>Recording time 6 minutes (improved sound quality)</source>
            <translation>Время записи 6 минут (улучшенное качество звука)</translation>
        </message>
        <message>
            <source>Recording time 8 minutes (ordinary sound quality)</source>
            <translation>Время записи 8 минут (обычное качество звука)</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Прямоугольник</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Красный</translation>
        </message>
        <message>
            <source>Relation</source>
            <translation>Отношение</translation>
        </message>
        <message>
            <source>Relation Value</source>
            <translation>Значение сравнения</translation>
        </message>
        <message>
            <source>Replace current settings with special Inputs?</source>
            <extracomment>string 315</extracomment>
            <translation>Заменить текущие настройки специальными входами?</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>string 858</extracomment>
            <translation>Сброс</translation>
        </message>
        <message>
            <source>Revision</source>
            <extracomment>string 940</extracomment>
            <translation>Редакция</translation>
        </message>
        <message>
            <source>Revision:</source>
            <translation>Редакция:</translation>
        </message>
        <message>
            <source>RS relay</source>
            <extracomment>string 816</extracomment>
            <translation>RS-реле</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Пуск</translation>
        </message>
        <message>
            <source>Run after read</source>
            <translation>Пуск после чтения</translation>
        </message>
        <message>
            <source>Run after write</source>
            <translation>Пуск после записи</translation>
        </message>
        <message>
            <source>Run Wexl OK!</source>
            <extracomment>string 6108</extracomment>
            <translation>Wexl запущен!</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Русский</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>С&amp;топ</translation>
        </message>
        <message>
            <source>Sat to Sun</source>
            <extracomment>string 412</extracomment>
            <translation>Сб–Вс</translation>
        </message>
        <message>
            <source>Saturday</source>
            <extracomment>string 405</extracomment>
            <translation>Суббота</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Сохранить &amp;как...</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Сохранить как</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Scale to paper size</source>
            <translation>По размеру бумаги</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Масштабирование</translation>
        </message>
        <message>
            <source>Schematic Page Size</source>
            <translation>Размер страницы схемы</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Найти</translation>
        </message>
        <message>
            <source>Search By Comment</source>
            <translation>Поиск по комментарию</translation>
        </message>
        <message>
            <source>Search By Signal Number</source>
            <translation>Поиск по номеру сигнала</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>с</translation>
        </message>
        <message>
            <source>Second</source>
            <translation>Секунда</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Выбор</translation>
        </message>
        <message>
            <source>Select &amp;All	Ctrl+A</source>
            <translation>Выделить &amp;всё	Ctrl+A</translation>
        </message>
        <message>
            <source>Select OK to open Com Port or for dialing</source>
            <translation>Нажмите OK, чтобы открыть последовательный порт или набрать номер</translation>
        </message>
        <message>
            <source>Select Wexl Type</source>
            <translation>Выбор типа Wexl</translation>
        </message>
        <message>
            <source>Select wire Color</source>
            <extracomment>string 305</extracomment>
            <translation>Выбор цвета проводов</translation>
        </message>
        <message>
            <source>Set</source>
            <extracomment>string 860</extracomment>
            <translation>Установка</translation>
        </message>
        <message>
            <source>Set &amp;Password</source>
            <translation>Задать &amp;пароль</translation>
        </message>
        <message>
            <source>Set Color of library Window</source>
            <translation>Цвет окна библиотеки</translation>
        </message>
        <message>
            <source>Set Date</source>
            <translation>Задать дату</translation>
        </message>
        <message>
            <source>Set Fill Color</source>
            <translation>Цвет заливки</translation>
        </message>
        <message>
            <source>Set Fill Style</source>
            <translation>Стиль заливки</translation>
        </message>
        <message>
            <source>Set first  voice message</source>
            <translation>Задать первое речевое сообщение</translation>
        </message>
        <message>
            <source>Set Frame Color</source>
            <translation>Цвет рамки</translation>
        </message>
        <message>
            <source>Set Frame Window BK-Color</source>
            <translation>Цвет фона окна рамки</translation>
        </message>
        <message>
            <source>Set Grid Color</source>
            <extracomment>string 304</extracomment>
            <translation>Цвет сетки</translation>
        </message>
        <message>
            <source>Set Kavo Wexl Type [12I /8Q]</source>
            <translation>Тип Kavo Wexl [12 вх. /8 вых.]</translation>
        </message>
        <message>
            <source>Set Pin Number</source>
            <translation>Задать номер вывода</translation>
        </message>
        <message>
            <source>Set Print Label Data</source>
            <translation>Данные штампа для печати</translation>
        </message>
        <message>
            <source>Set printing Parameters</source>
            <translation>Параметры печати</translation>
        </message>
        <message>
            <source>Set Ring Times</source>
            <translation>Время звонка</translation>
        </message>
        <message>
            <source>Set Schematic Page Size</source>
            <translation>Задать размер страницы схемы</translation>
        </message>
        <message>
            <source>Set the voice password </source>
            <translation>Задать голосовой пароль </translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Установить время</translation>
        </message>
        <message>
            <source>Set Voice Module Recording Time.</source>
            <translation>Задать время записи голосового модуля.</translation>
        </message>
        <message>
            <source>Set Voice Module Type</source>
            <translation>Тип речевого модуля</translation>
        </message>
        <message>
            <source>Set Window Color</source>
            <translation>Цвет окна</translation>
        </message>
        <message>
            <source>Set Window Color of Function Blocks</source>
            <extracomment>string 303</extracomment>
            <translation>Цвет окна функциональных блоков</translation>
        </message>
        <message>
            <source>Set Window Color of Logic Blocks</source>
            <extracomment>string 302</extracomment>
            <translation>Цвет окна логических блоков</translation>
        </message>
        <message>
            <source>Set Wire Color</source>
            <translation>Цвет проводов</translation>
        </message>
        <message>
            <source>Setting Output</source>
            <translation>Настройка выхода</translation>
        </message>
        <message>
            <source>Setting ring times</source>
            <translation>Число звонков</translation>
        </message>
        <message>
            <source>SHIFT</source>
            <translation>SHIFT</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Показать</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Серебряный</translation>
        </message>
        <message>
            <source>Simple</source>
            <translation>Простой</translation>
        </message>
        <message>
            <source>Simulation</source>
            <translation>Моделирование</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>string 938</extracomment>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Размер:</translation>
        </message>
        <message>
            <source>Solid</source>
            <translation>Сплошной</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Испанский</translation>
        </message>
        <message>
            <source>Special Input</source>
            <translation>Специальный вход</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Стандартная</translation>
        </message>
        <message>
            <source>Start Color</source>
            <translation>Начальный цвет</translation>
        </message>
        <message>
            <source>Status</source>
            <extracomment>string 283</extracomment>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Step On/ Step Off Relays</source>
            <extracomment>string 813</extracomment>
            <translation>Импульсное реле</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>string 866</extracomment>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Stop Wexl OK!</source>
            <extracomment>string 6109</extracomment>
            <translation>Wexl остановлен!</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Стиль</translation>
        </message>
        <message>
            <source>Sunday</source>
            <extracomment>string 406</extracomment>
            <translation>Воскресенье</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Сине-зелёный</translation>
        </message>
        <message>
            <source>Telephone Generator</source>
            <extracomment>string 833</extracomment>
            <translation>Телефонный генератор</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Текст:</translation>
        </message>
        <message>
            <source>Thanks to use Nuvel!</source>
            <translation>Спасибо, что пользуетесь Nuvel!</translation>
        </message>
        <message>
            <source>The animation file holds no frames: </source>
            <translation>Файл анимации не содержит кадров: </translation>
        </message>
        <message>
            <source>The animation file holds no pictures: </source>
            <translation>Файл анимации не содержит изображений: </translation>
        </message>
        <message>
            <source>The animation file is damaged: </source>
            <translation>Файл анимации повреждён: </translation>
        </message>
        <message>
            <source>The animation is compressed in a way that cannot be played (uncompressed and RLE animations can be): </source>
            <translation>Анимация сжата способом, который не поддерживается (воспроизводятся несжатые анимации и анимации RLE): </translation>
        </message>
        <message>
            <source>The animation is too large to be played: </source>
            <translation>Анимация слишком велика для воспроизведения: </translation>
        </message>
        <message>
            <source>The animations of this view would take more than 256 MB; this one is not played: </source>
            <translation>Анимации этого вида заняли бы более 256 МБ; эта анимация не воспроизводится: </translation>
        </message>
        <message>
            <source>The block property dialog is not available yet.</source>
            <extracomment>string 1961</extracomment>
            <translation>Окно свойств блока пока недоступно.</translation>
        </message>
        <message>
            <source>The clipboard holds a damaged diagram: </source>
            <translation>В буфере обмена повреждённая схема: </translation>
        </message>
        <message>
            <source>The controller now holds an incomplete program. Write the program again.</source>
            <extracomment>string 6136</extracomment>
            <translation>В контроллере теперь неполная программа. Запишите программу заново.</translation>
        </message>
        <message>
            <source>The current setting is outside the active widow frame B%d</source>
            <extracomment>string 314</extracomment>
            <translation>Текущая настройка выходит за рамку активного окна B%d</translation>
        </message>
        <message>
            <source>The designated file is not a bitmap file</source>
            <extracomment>string 322</extracomment>
            <translation>Указанный файл не является растровым рисунком</translation>
        </message>
        <message>
            <source>The designated file is not an animation file: </source>
            <translation>Указанный файл не является файлом анимации: </translation>
        </message>
        <message>
            <source>The help file "%1" is not installed.</source>
            <translation>Файл справки "%1" не установлен.</translation>
        </message>
        <message>
            <source>The input had been connected.</source>
            <extracomment>string 352</extracomment>
            <translation>Этот вход уже подключён.</translation>
        </message>
        <message>
            <source>The numbering of the Function Blocks should be in accordance with the processing sequence of the program</source>
            <translation>Нумерация функциональных блоков должна соответствовать порядку обработки программы</translation>
        </message>
        <message>
            <source>The page cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1970</extracomment>
            <translation>Страница не может быть такой маленькой: блок оказался бы за её пределами.</translation>
        </message>
        <message>
            <source>The phone number is too long (at most 99 characters).</source>
            <translation>Номер телефона слишком длинный (не более 99 символов).</translation>
        </message>
        <message>
            <source>The program is running,will now restore it</source>
            <translation>Программа уже запущена, сейчас её окно будет восстановлено</translation>
        </message>
        <message>
            <source>The program was written, but reading it back for the check failed.</source>
            <extracomment>string 6138</extracomment>
            <translation>Программа записана, но обратное чтение для проверки не удалось.</translation>
        </message>
        <message>
            <source>The programming tool of the Kavo Wexl logic relay.</source>
            <translation>Средство программирования логического реле Kavo Wexl.</translation>
        </message>
        <message>
            <source>The window cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1960</extracomment>
            <translation>Окно не может быть таким маленьким: блок оказался бы за его пределами.</translation>
        </message>
        <message>
            <source>There is only one recording. Deleting not possible</source>
            <extracomment>string 280</extracomment>
            <translation>Есть только одна запись. Удаление невозможно</translation>
        </message>
        <message>
            <source>This simulation calculation is not allowed</source>
            <extracomment>string 328</extracomment>
            <translation>Такой расчёт моделирования недопустим</translation>
        </message>
        <message>
            <source>Thursday</source>
            <extracomment>string 403</extracomment>
            <translation>Четверг</translation>
        </message>
        <message>
            <source>Time</source>
            <extracomment>string 285</extracomment>
            <translation>Время</translation>
        </message>
        <message>
            <source>Time Clock</source>
            <extracomment>string 818</extracomment>
            <translation>Таймер-часы</translation>
        </message>
        <message>
            <source>Time type</source>
            <translation>Единица времени</translation>
        </message>
        <message>
            <source>Time value less than 0.07sec. may be to low for processing by Kavo Wexl</source>
            <extracomment>string 924</extracomment>
            <translation>Время меньше 0,07 с может оказаться слишком малым для Kavo Wexl</translation>
        </message>
        <message>
            <source>Times( 3 - 6 )</source>
            <translation>Раз( 3 - 6 )</translation>
        </message>
        <message>
            <source>Title</source>
            <extracomment>string 937</extracomment>
            <translation>Название</translation>
        </message>
        <message>
            <source>Title:</source>
            <translation>Название:</translation>
        </message>
        <message>
            <source>Trigger</source>
            <extracomment>string 857</extracomment>
            <translation>Запуск</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <extracomment>string 401</extracomment>
            <translation>Вторник</translation>
        </message>
        <message>
            <source>Type A</source>
            <translation>Тип A</translation>
        </message>
        <message>
            <source>Type B</source>
            <translation>Тип B</translation>
        </message>
        <message>
            <source>Type of Simulation</source>
            <translation>Вид моделирования</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Единицы</translation>
        </message>
        <message>
            <source>Unlinked Blocks can not be written</source>
            <extracomment>string 333</extracomment>
            <translation>Неподключённые блоки нельзя записать</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>string 337</extracomment>
            <translation>Без имени</translation>
        </message>
        <message>
            <source>Up counter</source>
            <extracomment>string 817</extracomment>
            <translation>Суммирующий счётчик</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Update Date</source>
            <translation>Изменить дату</translation>
        </message>
        <message>
            <source>Update Week</source>
            <translation>Изменить неделю</translation>
        </message>
        <message>
            <source>Value of middle relay is out of range. Please enter a number between 0 and 126</source>
            <extracomment>string 335</extracomment>
            <translation>Номер промежуточного реле вне допустимого диапазона. Введите число от 0 до 126</translation>
        </message>
        <message>
            <source>Verify after write</source>
            <translation>Проверка после записи</translation>
        </message>
        <message>
            <source>Verify after write failed: the controller's memory at 0x%04X holds 0x%02X where 0x%02X was written. The program in the controller is not the one written; write it again.</source>
            <extracomment>string 6137</extracomment>
            <translation>Проверка после записи не прошла: в памяти контроллера по адресу 0x%04X находится 0x%02X, а записано 0x%02X. Программа в контроллере не та, что записана; запишите её заново.</translation>
        </message>
        <message>
            <source>Version 6.3.4 </source>
            <translation>Версия 6.3.4 </translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Вертикально</translation>
        </message>
        <message>
            <source>Warning</source>
            <extracomment>string 6123</extracomment>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <extracomment>string 402</extracomment>
            <translation>Среда</translation>
        </message>
        <message>
            <source>Week</source>
            <extracomment>string 288</extracomment>
            <translation>Неделя</translation>
        </message>
        <message>
            <source>Week Style</source>
            <translation>Режим недели</translation>
        </message>
        <message>
            <source>Wexl Address successful!</source>
            <extracomment>string 6110</extracomment>
            <translation>Адрес Wexl установлен!</translation>
        </message>
        <message>
            <source>Wexl Files (*.wex)</source>
            <translation>Файлы Wexl (*.wex)</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Белый</translation>
        </message>
        <message>
            <source>Winter - Summer Time</source>
            <translation>Зимнее / летнее время</translation>
        </message>
        <message>
            <source>Without connection to other Blocks</source>
            <extracomment>string 921</extracomment>
            <translation>Без соединения с другими блоками</translation>
        </message>
        <message>
            <source>WorkBox</source>
            <translation>Инструменты</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Writing Error. Please try again</source>
            <extracomment>string 6128</extracomment>
            <translation>Ошибка записи. Повторите попытку</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait</source>
            <extracomment>string 6119</extracomment>
            <translation>Идёт запись. Подождите</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait </source>
            <translation>Идёт запись. Подождите </translation>
        </message>
        <message>
            <source>Wrong frame Title</source>
            <extracomment>string 318</extracomment>
            <translation>Неверный заголовок окна</translation>
        </message>
        <message>
            <source>Wrong information of Bitmaps</source>
            <extracomment>string 323</extracomment>
            <translation>Неверные данные растровых рисунков</translation>
        </message>
        <message>
            <source>Wrong Kavo Wexl Address</source>
            <extracomment>string 6103</extracomment>
            <translation>Неверный адрес Kavo Wexl</translation>
        </message>
        <message>
            <source>Wrong length of Bitmap file</source>
            <extracomment>string 321</extracomment>
            <translation>Неверная длина файла растрового рисунка</translation>
        </message>
        <message>
            <source>Wrong Password. Please try again.</source>
            <extracomment>string 6106</extracomment>
            <translation>Неверный пароль. Повторите попытку.</translation>
        </message>
        <message>
            <source>XOR</source>
            <extracomment>string 804</extracomment>
            <translation>Исключающее ИЛИ</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Жёлтый</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
    </context>
</TS>

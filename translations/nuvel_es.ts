<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>Nuvel</name>
        <message>
            <source> Date or Time out of Range!</source>
            <extracomment>string 290</extracomment>
            <translation> ¡Fecha u hora fuera de rango!</translation>
        </message>
        <message>
            <source> Please insert new password</source>
            <extracomment>string 6126</extracomment>
            <translation> Introduzca la nueva contraseña</translation>
        </message>
        <message>
            <source>%d Blocks Used</source>
            <extracomment>string 313</extracomment>
            <translation>%d bloques usados</translation>
        </message>
        <message>
            <source>&amp;About Kavo Wexl</source>
            <translation>&amp;Acerca de Kavo Wexl</translation>
        </message>
        <message>
            <source>&amp;Accessorise Toolbar</source>
            <translation>Barra de a&amp;ccesorios</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Organizar iconos</translation>
        </message>
        <message>
            <source>&amp;Bottom-&gt;Right</source>
            <translation>&amp;Abajo-&gt;Derecha</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>&amp;Cascada</translation>
        </message>
        <message>
            <source>&amp;Close	Ctrl+F4</source>
            <translation>&amp;Cerrar	Ctrl+F4</translation>
        </message>
        <message>
            <source>&amp;Configuration</source>
            <translation>&amp;Configuración</translation>
        </message>
        <message>
            <source>&amp;Controller</source>
            <translation>C&amp;ontrolador</translation>
        </message>
        <message>
            <source>&amp;Controller Toolbar</source>
            <translation>Barra del &amp;controlador</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>&amp;Copy	Ctrl+C</source>
            <translation>&amp;Copiar	Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Eliminar</translation>
        </message>
        <message>
            <source>&amp;Delete	Del</source>
            <translation>&amp;Eliminar	Del</translation>
        </message>
        <message>
            <source>&amp;Diagnosis of Kavo Wexl</source>
            <translation>&amp;Diagnóstico del Kavo Wexl</translation>
        </message>
        <message>
            <source>&amp;Disconnect Line</source>
            <translation>&amp;Desconectar la línea</translation>
        </message>
        <message>
            <source>&amp;Display front</source>
            <translation>&amp;Traer al frente</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edición</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Fill gradual color</source>
            <translation>&amp;Rellenar con degradado</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Idioma</translation>
        </message>
        <message>
            <source>&amp;Left-&gt;Bottom</source>
            <translation>&amp;Izquierda-&gt;Abajo</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Línea</translation>
        </message>
        <message>
            <source>&amp;Modify Output Status</source>
            <translation>&amp;Modificar el estado de las salidas</translation>
        </message>
        <message>
            <source>&amp;New	Ctrl+N</source>
            <translation>&amp;Nuevo	Ctrl+N</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <translation>&amp;Abrir...	Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <translation>&amp;Pegar	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Print...	Ctrl+P</source>
            <translation>&amp;Imprimir...	Ctrl+P</translation>
        </message>
        <message>
            <source>&amp;Read from Controller</source>
            <translation>&amp;Leer del controlador</translation>
        </message>
        <message>
            <source>&amp;Restore	Ctrl+Y</source>
            <translation>&amp;Rehacer	Ctrl+Y</translation>
        </message>
        <message>
            <source>&amp;Right-&gt;Top</source>
            <translation>&amp;Derecha-&gt;Arriba</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>&amp;Marcha</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <translation>&amp;Guardar	Ctrl+S</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barra de &amp;estado</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>&amp;Mosaico</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>Barra de &amp;herramientas</translation>
        </message>
        <message>
            <source>&amp;Top-&gt;Left</source>
            <translation>&amp;Arriba-&gt;Izquierda</translation>
        </message>
        <message>
            <source>&amp;Undo	Ctrl+Z</source>
            <translation>&amp;Deshacer	Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Voice Module</source>
            <translation>Módulo de &amp;voz</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>Ve&amp;ntana</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>12 Input and 8 Output</source>
            <translation>12 entradas y 8 salidas</translation>
        </message>
        <message>
            <source>6 Input and 4 Output</source>
            <translation>6 entradas y 4 salidas</translation>
        </message>
        <message>
            <source>[%d Frames Complete]</source>
            <extracomment>string 6118</extracomment>
            <translation>[%d tramas completas]</translation>
        </message>
        <message>
            <source>A file error occurred while accessing %s.</source>
            <extracomment>string 6129</extracomment>
            <translation>Se produjo un error de archivo al acceder a %s.</translation>
        </message>
        <message>
            <source>A program is being written to the controller. Closing now leaves it with an incomplete program. Close anyway?</source>
            <translation>Se está escribiendo un programa en el controlador. Si cierra ahora, quedará un programa incompleto. ¿Cerrar de todos modos?</translation>
        </message>
        <message>
            <source>About Nuvel</source>
            <translation>Acerca de Nuvel</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Analog comperator</source>
            <extracomment>string 819</extracomment>
            <translation>Comparador analógico</translation>
        </message>
        <message>
            <source>Analog Data</source>
            <translation>Valor analógico</translation>
        </message>
        <message>
            <source>Analog data</source>
            <translation>Valor analógico</translation>
        </message>
        <message>
            <source>Analog Input</source>
            <translation>Entrada analógica</translation>
        </message>
        <message>
            <source>AND</source>
            <extracomment>string 800</extracomment>
            <translation>Y</translation>
        </message>
        <message>
            <source>Animation file not found: </source>
            <translation>No se encontró el archivo de animación: </translation>
        </message>
        <message>
            <source>Aqua</source>
            <translation>Aguamarina</translation>
        </message>
        <message>
            <source>At least %1 x %2 %3, so that every block stays on the page</source>
            <translation>Al menos %1 x %2 %3, para que todos los bloques queden en la página</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Trazado automático</translation>
        </message>
        <message>
            <source>Avi</source>
            <translation>Avi</translation>
        </message>
        <message>
            <source>Avi Files (*.avi)</source>
            <translation>Archivos Avi (*.avi)</translation>
        </message>
        <message>
            <source>B1~B127</source>
            <translation>B1~B127</translation>
        </message>
        <message>
            <source>Bitmap</source>
            <translation>Mapa de bits</translation>
        </message>
        <message>
            <source>Bitmap Files (*.bmp)</source>
            <translation>Archivos de mapa de bits (*.bmp)</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Negro</translation>
        </message>
        <message>
            <source>Blinker</source>
            <extracomment>string 814</extracomment>
            <translation>Intermitente</translation>
        </message>
        <message>
            <source>Block without Input can not be written</source>
            <extracomment>string 340</extracomment>
            <translation>No se puede escribir un bloque sin entrada</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>brush color</source>
            <translation>color de pincel</translation>
        </message>
        <message>
            <source>brush style</source>
            <translation>estilo de pincel</translation>
        </message>
        <message>
            <source>By &amp;Block Number	Ctrl+Shift+F</source>
            <translation>Por número de &amp;bloque	Ctrl+Shift+F</translation>
        </message>
        <message>
            <source>By &amp;Name	Ctrl+F</source>
            <translation>Por &amp;nombre	Ctrl+F</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Cannot open "</source>
            <translation>No se puede abrir "</translation>
        </message>
        <message>
            <source>Cannot save "</source>
            <translation>No se puede guardar "</translation>
        </message>
        <message>
            <source>Cannot write the settings file </source>
            <translation>No se puede escribir el archivo de ajustes </translation>
        </message>
        <message>
            <source>Canvas</source>
            <translation>Lienzo</translation>
        </message>
        <message>
            <source>Change Block Number</source>
            <translation>Cambiar número de bloque</translation>
        </message>
        <message>
            <source>Change Block Number...</source>
            <translation>Cambiar número de bloque...</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Addr</source>
            <translation>Cambiar dirección del Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Address</source>
            <translation>Cambiar dirección de Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Time</source>
            <translation>Cambiar hora del Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Line No</source>
            <translation>Cambiar número de línea</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Cambiar contraseña</translation>
        </message>
        <message>
            <source>Characters the text code page cannot hold were replaced by "?".</source>
            <translation>Los caracteres que la página de códigos del texto no contiene se sustituyeron por "?".</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Chino simplificado</translation>
        </message>
        <message>
            <source>Chinese Traditional</source>
            <translation>Chino tradicional</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Círculo</translation>
        </message>
        <message>
            <source>Clock Setup</source>
            <translation>Ajuste del reloj</translation>
        </message>
        <message>
            <source>Close Emulation View</source>
            <translation>Cerrar vista de emulación</translation>
        </message>
        <message>
            <source>Close Logic View</source>
            <translation>Cerrar vista lógica</translation>
        </message>
        <message>
            <source>Color of FB Window</source>
            <translation>Color de la ventana FB</translation>
        </message>
        <message>
            <source>Comment</source>
            <translation>Comentario</translation>
        </message>
        <message>
            <source>Communication Error. May be caused by bad line or wrong Address. 
Please check line or select Option to read current Address
</source>
            <extracomment>string 6102</extracomment>
            <translation>Error de comunicación. Puede deberse a una mala línea o a una dirección errónea. 
Compruebe la línea o elija la opción para leer la dirección actual
</translation>
        </message>
        <message>
            <source>Communication failure</source>
            <extracomment>string 6116</extracomment>
            <translation>Fallo de comunicación</translation>
        </message>
        <message>
            <source>Communication Open Aborted</source>
            <extracomment>string 6100</extracomment>
            <translation>Apertura de la comunicación cancelada</translation>
        </message>
        <message>
            <source>Compiling</source>
            <translation>Compilando</translation>
        </message>
        <message>
            <source>Compiling. Please wait</source>
            <extracomment>string 920</extracomment>
            <translation>Compilando. Espere, por favor</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Confirm</source>
            <extracomment>string 316</extracomment>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>Connect with cut Line</source>
            <translation>Conectar con línea cortada</translation>
        </message>
        <message>
            <source>Connect with Line</source>
            <translation>Conectar con línea</translation>
        </message>
        <message>
            <source>Connect without Line</source>
            <translation>Conectar sin línea</translation>
        </message>
        <message>
            <source>Connection failure. Please check phone number. To dial an extension number add "$" before the extension number and try again.</source>
            <extracomment>string 6134</extracomment>
            <translation>Fallo de conexión. Compruebe el número de teléfono. Para marcar una extensión, añada "$" delante del número de extensión e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Connection successful. The system is ready.</source>
            <extracomment>string 6133</extracomment>
            <translation>Conexión establecida. El sistema está listo.</translation>
        </message>
        <message>
            <source>Controller</source>
            <translation>Controlador</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>CTRL</source>
            <translation>CTRL</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Cor&amp;tar</translation>
        </message>
        <message>
            <source>Cu&amp;t	Ctrl+X</source>
            <translation>Cor&amp;tar	Ctrl+X</translation>
        </message>
        <message>
            <source>Current Address</source>
            <translation>Dirección actual</translation>
        </message>
        <message>
            <source>Current Block Number</source>
            <translation>Número de bloque actual</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address</source>
            <translation>Dirección actual del Kavo Wexl</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address </source>
            <extracomment>string 6111</extracomment>
            <translation>Dirección actual del Kavo Wexl </translation>
        </message>
        <message>
            <source>Current Status</source>
            <translation>Estado actual</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>Dash</source>
            <translation>Guion</translation>
        </message>
        <message>
            <source>Dash Dot</source>
            <translation>Guion punto</translation>
        </message>
        <message>
            <source>Dash Dot Dot</source>
            <translation>Guion punto punto</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Datos</translation>
        </message>
        <message>
            <source>Data transfer with Kavo Wexl. Select cancel to stop</source>
            <translation>Transferencia de datos con el Kavo Wexl. Pulse Cancelar para detenerla</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>string 284, string 941</extracomment>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Date Style</source>
            <translation>Modo fecha</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Fecha:</translation>
        </message>
        <message>
            <source>Designated Bitmap file not found</source>
            <extracomment>string 320</extracomment>
            <translation>No se encuentra el archivo de mapa de bits indicado</translation>
        </message>
        <message>
            <source>DHK VER :  %2.2f</source>
            <translation>Versión DHK :  %2.2f</translation>
        </message>
        <message>
            <source>Diagnosis</source>
            <translation>Diagnóstico</translation>
        </message>
        <message>
            <source>Diagnosis Dialog</source>
            <translation>Diagnóstico</translation>
        </message>
        <message>
            <source>Dialing completed. Modem is called up</source>
            <extracomment>string 6132</extracomment>
            <translation>Marcación terminada. Se llama al módem</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Entrada digital</translation>
        </message>
        <message>
            <source>Display Comment</source>
            <translation>Mostrar comentario</translation>
        </message>
        <message>
            <source>Display Parameters</source>
            <translation>Mostrar parámetros</translation>
        </message>
        <message>
            <source>display parameters</source>
            <translation>mostrar parámetros</translation>
        </message>
        <message>
            <source>Display rear</source>
            <translation>Enviar al fondo</translation>
        </message>
        <message>
            <source>Do not show anymore</source>
            <translation>No volver a mostrar</translation>
        </message>
        <message>
            <source>Do you want to delete the recording?</source>
            <extracomment>string 281</extracomment>
            <translation>¿Desea eliminar la grabación?</translation>
        </message>
        <message>
            <source>Do you want to delete this recording?</source>
            <extracomment>string 286</extracomment>
            <translation>¿Desea eliminar esta grabación?</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Punto</translation>
        </message>
        <message>
            <source>Down counter</source>
            <extracomment>string 820</extracomment>
            <translation>Contador descendente</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Transferir</translation>
        </message>
        <message>
            <source>Download completed</source>
            <extracomment>string 6107</extracomment>
            <translation>Transferencia completada</translation>
        </message>
        <message>
            <source>DrawBy</source>
            <extracomment>string 942</extracomment>
            <translation>Dibujado por</translation>
        </message>
        <message>
            <source>Drawn By:</source>
            <translation>Dibujado por:</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Elbow</source>
            <translation>Codo</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Elipse</translation>
        </message>
        <message>
            <source>Emulation</source>
            <extracomment>string 301</extracomment>
            <translation>Emulación</translation>
        </message>
        <message>
            <source>end color</source>
            <translation>color final</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>Enter Comment</source>
            <translation>Introduzca el comentario</translation>
        </message>
        <message>
            <source>Enter the Signal Number</source>
            <translation>Introduzca el número de señal</translation>
        </message>
        <message>
            <source>ERROR: Block can not be placed outside the active Window</source>
            <extracomment>string 339</extracomment>
            <translation>ERROR: no se puede colocar un bloque fuera de la ventana activa</translation>
        </message>
        <message>
            <source>Error: Middle Relay Number is already being used</source>
            <extracomment>string 317</extracomment>
            <translation>Error: el número de relé interno ya está en uso</translation>
        </message>
        <message>
            <source>Error: Please point inside active Window.</source>
            <extracomment>string 453</extracomment>
            <translation>Error: señale dentro de la ventana activa.</translation>
        </message>
        <message>
            <source>Everything OK. Program can be downloaded to Kavo Wexl</source>
            <extracomment>string 923</extracomment>
            <translation>Todo correcto. El programa puede transferirse al Kavo Wexl</translation>
        </message>
        <message>
            <source>Failed to print</source>
            <extracomment>string 930</extracomment>
            <translation>Error al imprimir</translation>
        </message>
        <message>
            <source>FBD -&gt; LAD</source>
            <translation>FUP -&gt; KOP</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>string 936</extracomment>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>First Message at incoming call</source>
            <translation>Primer mensaje en llamada entrante</translation>
        </message>
        <message>
            <source>First Message at outgoing call</source>
            <translation>Primer mensaje en llamada saliente</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Marco</translation>
        </message>
        <message>
            <source>Free Output. Controller OK!</source>
            <extracomment>string 6113</extracomment>
            <translation>Salidas liberadas. ¡Controlador correcto!</translation>
        </message>
        <message>
            <source>Free software under the MIT licence.</source>
            <translation>Software libre bajo la licencia MIT.</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francés</translation>
        </message>
        <message>
            <source>Fri to Sun</source>
            <extracomment>string 411</extracomment>
            <translation>Vie a dom</translation>
        </message>
        <message>
            <source>Friday</source>
            <extracomment>string 404</extracomment>
            <translation>Viernes</translation>
        </message>
        <message>
            <source>Fuchsia</source>
            <translation>Fucsia</translation>
        </message>
        <message>
            <source>Fun</source>
            <translation>Func</translation>
        </message>
        <message>
            <source>Further Recordings can only be added behind the last Recording.</source>
            <extracomment>string 275</extracomment>
            <translation>Solo se pueden añadir más grabaciones detrás de la última.</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Alemán</translation>
        </message>
        <message>
            <source>Get Kavo Wexl Address</source>
            <translation>Obtener dirección del Kavo Wexl</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Hardware does not match required configuration in software. 

Do you want to continue?   

</source>
            <extracomment>string 6122</extracomment>
            <translation>El hardware no coincide con la configuración exigida por el software. 

¿Desea continuar?   

</translation>
        </message>
        <message>
            <source>Hollow</source>
            <translation>Hueco</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>In</source>
            <extracomment>string 854</extracomment>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>In1</source>
            <extracomment>string 850</extracomment>
            <translation>E1</translation>
        </message>
        <message>
            <source>In2</source>
            <extracomment>string 851</extracomment>
            <translation>E2</translation>
        </message>
        <message>
            <source>In3</source>
            <extracomment>string 852</extracomment>
            <translation>E3</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pulgadas</translation>
        </message>
        <message>
            <source>inches</source>
            <extracomment>string 881</extracomment>
            <translation>pulgadas</translation>
        </message>
        <message>
            <source>Incoming Calls</source>
            <translation>Llamadas entrantes</translation>
        </message>
        <message>
            <source>Incoming calls</source>
            <translation>Llamadas entrantes</translation>
        </message>
        <message>
            <source>Incoming calls accepted</source>
            <translation>Aceptar llamadas entrantes</translation>
        </message>
        <message>
            <source>Input Icon must be placed in Input Rectangle</source>
            <extracomment>string 329</extracomment>
            <translation>El icono de entrada debe colocarse en el rectángulo de entradas</translation>
        </message>
        <message>
            <source>Input not connected</source>
            <extracomment>string 922</extracomment>
            <translation>Entrada sin conectar</translation>
        </message>
        <message>
            <source>Input or Output Numbers can not be smaller then 1</source>
            <extracomment>string 901</extracomment>
            <translation>Los números de entrada o salida no pueden ser menores que 1</translation>
        </message>
        <message>
            <source>Input Type</source>
            <translation>Tipo de entrada</translation>
        </message>
        <message>
            <source>Input Wexl Password</source>
            <translation>Introducir contraseña de Wexl</translation>
        </message>
        <message>
            <source>Inside Frame</source>
            <translation>Dentro del marco</translation>
        </message>
        <message>
            <source>Invalid link</source>
            <extracomment>string 327</extracomment>
            <translation>Conexión no válida</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <extracomment>string 900</extracomment>
            <translation>Número no válido</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <extracomment>string 6125</extracomment>
            <translation>Contraseña no válida</translation>
        </message>
        <message>
            <source>irregular</source>
            <translation>irregular</translation>
        </message>
        <message>
            <source>Kavo Wexl</source>
            <translation>Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl is processing. Please wait</source>
            <extracomment>string 6105</extracomment>
            <translation>El Kavo Wexl está trabajando. Espere, por favor</translation>
        </message>
        <message>
            <source>Kavo Wexl Type</source>
            <translation>Tipo de Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl-&gt;PC</source>
            <translation>Kavo Wexl -&gt; PC</translation>
        </message>
        <message>
            <source>LAD -&gt; FBD</source>
            <translation>KOP -&gt; FUP</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Lima</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Línea</translation>
        </message>
        <message>
            <source>Line Error</source>
            <extracomment>string 201</extracomment>
            <translation>Error de línea</translation>
        </message>
        <message>
            <source>Link</source>
            <translation>Enlazar</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>Lóg</translation>
        </message>
        <message>
            <source>Logic</source>
            <extracomment>string 300</extracomment>
            <translation>Lógica</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Trazado manual</translation>
        </message>
        <message>
            <source>Maroon</source>
            <translation>Granate</translation>
        </message>
        <message>
            <source>Max. 25 Digits</source>
            <translation>Máx. 25 dígitos</translation>
        </message>
        <message>
            <source>Max. Number of 127 Function Blocks exceeded. It is not possible to add more Function Blocks</source>
            <extracomment>string 336</extracomment>
            <translation>Superado el máximo de 127 bloques de función. No se pueden añadir más bloques de función</translation>
        </message>
        <message>
            <source>Maximal 100 indirect connections</source>
            <extracomment>string 932</extracomment>
            <translation>Como máximo 100 conexiones indirectas</translation>
        </message>
        <message>
            <source>Maximal window size reached</source>
            <extracomment>string 933</extracomment>
            <translation>Se alcanzó el tamaño máximo de ventana</translation>
        </message>
        <message>
            <source>Memory Allocation Error. Please Close this menu and try again</source>
            <extracomment>string 221</extracomment>
            <translation>Error de asignación de memoria. Cierre este menú e inténtelo de nuevo</translation>
        </message>
        <message>
            <source>middle color</source>
            <translation>color central</translation>
        </message>
        <message>
            <source>Middle Relay</source>
            <translation>Relé interno</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Milímetros</translation>
        </message>
        <message>
            <source>millimeters</source>
            <extracomment>string 880</extracomment>
            <translation>milímetros</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>Minute</source>
            <translation>Minuto</translation>
        </message>
        <message>
            <source>Modem</source>
            <translation>Módem</translation>
        </message>
        <message>
            <source>Modem is dialing.  Please wait for a moment......</source>
            <extracomment>string 6131</extracomment>
            <translation>El módem está marcando. Espere un momento......</translation>
        </message>
        <message>
            <source>Modem is receiving information</source>
            <extracomment>string 6130</extracomment>
            <translation>El módem está recibiendo información</translation>
        </message>
        <message>
            <source>Modify Number</source>
            <translation>Modificar número</translation>
        </message>
        <message>
            <source>Modify Output</source>
            <translation>Modificar salida</translation>
        </message>
        <message>
            <source>Mon to Fri</source>
            <extracomment>string 408</extracomment>
            <translation>Lun a vie</translation>
        </message>
        <message>
            <source>Mon to Sat</source>
            <extracomment>string 409</extracomment>
            <translation>Lun a sáb</translation>
        </message>
        <message>
            <source>Mon to Sun</source>
            <extracomment>string 410</extracomment>
            <translation>Lun a dom</translation>
        </message>
        <message>
            <source>Mon to Thurs</source>
            <extracomment>string 407</extracomment>
            <translation>Lun a jue</translation>
        </message>
        <message>
            <source>Monday</source>
            <extracomment>string 400</extracomment>
            <translation>Lunes</translation>
        </message>
        <message>
            <source>Monitor</source>
            <translation>Supervisar</translation>
        </message>
        <message>
            <source>NAND</source>
            <extracomment>string 805</extracomment>
            <translation>NO-Y</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>Azul marino</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>New Address</source>
            <translation>Nueva dirección</translation>
        </message>
        <message>
            <source>New Block Number</source>
            <translation>Nuevo número de bloque</translation>
        </message>
        <message>
            <source>New Number</source>
            <translation>Número nuevo</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Nueva contraseña</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Nueva contraseña</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>No Block found with this comment</source>
            <extracomment>string 331, string 332</extracomment>
            <translation>No se encontró ningún bloque con este comentario</translation>
        </message>
        <message>
            <source>No Block Used</source>
            <translation>Ningún bloque usado</translation>
        </message>
        <message>
            <source>No Fill</source>
            <translation>Sin relleno</translation>
        </message>
        <message>
            <source>No Kavo Wexl  Program available. Please enter Program</source>
            <extracomment>string 6121</extracomment>
            <translation>No hay ningún programa del Kavo Wexl. Introduzca un programa</translation>
        </message>
        <message>
            <source>No online-recording component is installed.</source>
            <translation>No hay ningún componente de grabación en línea instalado.</translation>
        </message>
        <message>
            <source>No program to show "</source>
            <translation>No hay programa que mostrar "</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>NOR</source>
            <extracomment>string 807</extracomment>
            <translation>NO-O</translation>
        </message>
        <message>
            <source>NOT</source>
            <extracomment>string 803</extracomment>
            <translation>NO</translation>
        </message>
        <message>
            <source>Not possible to delete Input/Output Block</source>
            <extracomment>string 334</extracomment>
            <translation>No es posible borrar un bloque de entrada/salida</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Note:M0--M126</source>
            <translation>Nota:M0--M126</translation>
        </message>
        <message>
            <source>Number</source>
            <extracomment>string 282, string 939</extracomment>
            <translation>Número</translation>
        </message>
        <message>
            <source>Number of Counts</source>
            <translation>Número de cuentas</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>Número:</translation>
        </message>
        <message>
            <source>Nuvel</source>
            <extracomment>string 57344, string 6135</extracomment>
            <translation>Nuvel</translation>
        </message>
        <message>
            <source>Nuvel &amp;Help	F1</source>
            <translation>Ay&amp;uda de Nuvel	F1</translation>
        </message>
        <message>
            <source>O K !</source>
            <extracomment>string 6120</extracomment>
            <translation>O K !</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>APAGADO</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>string 944</extracomment>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>Off Delay</source>
            <extracomment>string 811</extracomment>
            <translation>Retardo a la desconexión</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Old  Password</source>
            <translation>Contraseña anterior</translation>
        </message>
        <message>
            <source>Old Number</source>
            <translation>Número anterior</translation>
        </message>
        <message>
            <source>Old password</source>
            <translation>Contraseña anterior</translation>
        </message>
        <message>
            <source>Old version of Wexl or DHK or no communication.</source>
            <extracomment>string 6115</extracomment>
            <translation>Versión antigua del Wexl o del DHK, o sin comunicación.</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>Oliva</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>ENCENDIDO</translation>
        </message>
        <message>
            <source>On</source>
            <extracomment>string 943</extracomment>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>On Delay</source>
            <extracomment>string 810</extracomment>
            <translation>Retardo a la conexión</translation>
        </message>
        <message>
            <source>On delay</source>
            <extracomment>string 815</extracomment>
            <translation>Retardo a la conexión</translation>
        </message>
        <message>
            <source>Online Record</source>
            <translation>Grabación en línea</translation>
        </message>
        <message>
            <source>Only free Outputs can be set to ON or OFF</source>
            <translation>Solo las salidas libres pueden encenderse o apagarse</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Open Emulation View</source>
            <translation>Abrir vista de emulación</translation>
        </message>
        <message>
            <source>Open Logic View</source>
            <translation>Abrir vista lógica</translation>
        </message>
        <message>
            <source>OR</source>
            <extracomment>string 802</extracomment>
            <translation>O</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Otro</translation>
        </message>
        <message>
            <source>Out</source>
            <extracomment>string 855</extracomment>
            <translation>Salida</translation>
        </message>
        <message>
            <source>Out off maximum recording number! A function block has max. 255 recordings</source>
            <extracomment>string 277</extracomment>
            <translation>¡Superado el número máximo de grabaciones! Un bloque de función tiene como máximo 255 grabaciones</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Salida</translation>
        </message>
        <message>
            <source>Output Icon must be placed in Output Rectangle</source>
            <extracomment>string 330</extracomment>
            <translation>El icono de salida debe colocarse en el rectángulo de salidas</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Configu&amp;rar impresora...</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Página</translation>
        </message>
        <message>
            <source>Page  Set&amp;up...</source>
            <translation>Configurar pá&amp;gina...</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Configurar página</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Password for outcoming calls</source>
            <translation>Contraseña para llamadas salientes</translation>
        </message>
        <message>
            <source>Password Voice Module</source>
            <translation>Contraseña del módulo de voz</translation>
        </message>
        <message>
            <source>Password voice Module</source>
            <translation>Contraseña del módulo de voz</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>PC-&gt;Kavo Wexl	Ctrl+W</source>
            <translation>Escribir PC -&gt; Kavo Wexl	Ctrl+W</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Archivos PDF (*.pdf)</translation>
        </message>
        <message>
            <source>pen color</source>
            <translation>color de lápiz</translation>
        </message>
        <message>
            <source>pen style</source>
            <translation>estilo de lápiz</translation>
        </message>
        <message>
            <source>pen width</source>
            <translation>grosor de lápiz</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>Número de teléfono</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Número de teléfono</translation>
        </message>
        <message>
            <source>Play</source>
            <extracomment>string 865</extracomment>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Playing Block</source>
            <extracomment>string 834</extracomment>
            <translation>Bloque de reproducción</translation>
        </message>
        <message>
            <source>Please enter a number between %s and %s.</source>
            <extracomment>string 1962</extracomment>
            <translation>Introduzca un número entre %s y %s.</translation>
        </message>
        <message>
            <source>Please enter a number between 0.0 and 10.0.</source>
            <translation>Introduzca un número entre 0,0 y 10,0.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Introduzca un número.</translation>
        </message>
        <message>
            <source>Please enter an integer between %s and %s.</source>
            <extracomment>string 1963</extracomment>
            <translation>Introduzca un número entero entre %s y %s.</translation>
        </message>
        <message>
            <source>Please install Chinese char sets to view Chinese language !</source>
            <translation>¡Instale los juegos de caracteres chinos para ver el idioma chino!</translation>
        </message>
        <message>
            <source>Please install Russian char sets to view Russian language !</source>
            <translation>¡Instale los juegos de caracteres cirílicos para ver el idioma ruso!</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.</source>
            <translation>Reinicie Nuvel, por favor.</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.
Nuvel will now close. When you start it again, it shows the chosen language.</source>
            <translation>Reinicie Nuvel, por favor.
Nuvel se cerrará ahora. Cuando vuelva a iniciarlo, aparecerá en el idioma elegido.</translation>
        </message>
        <message>
            <source>Please select</source>
            <extracomment>string 947</extracomment>
            <translation>Seleccione</translation>
        </message>
        <message>
            <source>Please select a Recording. The new Recording will be inserted before the selected Record</source>
            <extracomment>string 276</extracomment>
            <translation>Seleccione una grabación. La nueva grabación se insertará delante de la seleccionada</translation>
        </message>
        <message>
            <source>Please select recording to delete.</source>
            <extracomment>string 279</extracomment>
            <translation>Seleccione la grabación que desea eliminar.</translation>
        </message>
        <message>
            <source>Please select recording to modify.</source>
            <extracomment>string 287</extracomment>
            <translation>Seleccione la grabación que desea modificar.</translation>
        </message>
        <message>
            <source>Please select Year between 2000 ~ 3000</source>
            <extracomment>string 6114</extracomment>
            <translation>Elija un año entre 2000 y 3000</translation>
        </message>
        <message>
            <source>Please use Pelmo2004 for LAD Software!</source>
            <translation>¡Use Pelmo2004 para los programas KOP!</translation>
        </message>
        <message>
            <source>Please wait. Kavo Wexl is dialing or processing</source>
            <extracomment>string 6104</extracomment>
            <translation>Espere, por favor. El Kavo Wexl está marcando o trabajando</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polígono</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Puerto</translation>
        </message>
        <message>
            <source>PORT %d </source>
            <extracomment>string 6101</extracomment>
            <translation>PUERTO %d </translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <translation>Pr&amp;opiedades...</translation>
        </message>
        <message>
            <source>Preview  failed</source>
            <extracomment>string 931</extracomment>
            <translation>Error en la vista previa</translation>
        </message>
        <message>
            <source>Print</source>
            <extracomment>string 945</extracomment>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Print on several pages</source>
            <translation>Imprimir en varias páginas</translation>
        </message>
        <message>
            <source>Print pre&amp;view</source>
            <translation>&amp;Vista previa</translation>
        </message>
        <message>
            <source>Print preview</source>
            <extracomment>string 946</extracomment>
            <translation>Vista previa de impresión</translation>
        </message>
        <message>
            <source>Print to PDF file</source>
            <translation>Imprimir en archivo PDF</translation>
        </message>
        <message>
            <source>Printer Paper Size:</source>
            <translation>Tamaño del papel de la impresora:</translation>
        </message>
        <message>
            <source>Printer Setup</source>
            <translation>Configurar impresora</translation>
        </message>
        <message>
            <source>Printer:</source>
            <translation>Impresora:</translation>
        </message>
        <message>
            <source>Program failure. Continue?</source>
            <extracomment>string 6124</extracomment>
            <translation>Fallo del programa. ¿Continuar?</translation>
        </message>
        <message>
            <source>Program Rules</source>
            <translation>Reglas del programa</translation>
        </message>
        <message>
            <source>Proper&amp;ties...</source>
            <translation>&amp;Propiedades...</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Propiedades</translation>
        </message>
        <message>
            <source>Puls length</source>
            <translation>Duración del impulso</translation>
        </message>
        <message>
            <source>Puls Shaping</source>
            <extracomment>string 812</extracomment>
            <translation>Formador de impulsos</translation>
        </message>
        <message>
            <source>Pulse In</source>
            <extracomment>string 861</extracomment>
            <translation>Entrada de impulsos</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Púrpura</translation>
        </message>
        <message>
            <source>Qt %1 (built with Qt %2)</source>
            <translation>Qt %1 (compilado con Qt %2)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>Reading Error. Please try again</source>
            <extracomment>string 6127</extracomment>
            <translation>Error de lectura. Inténtelo de nuevo</translation>
        </message>
        <message>
            <source>Reading. Please wait</source>
            <extracomment>string 6117</extracomment>
            <translation>Leyendo. Espere, por favor</translation>
        </message>
        <message>
            <source>Reading. Please wait </source>
            <translation>Leyendo. Espere, por favor </translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Archivo reciente</translation>
        </message>
        <message>
            <source>Record</source>
            <extracomment>string 862</extracomment>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Recording Block</source>
            <extracomment>string 835</extracomment>
            <translation>Bloque de grabación</translation>
        </message>
        <message>
            <source>Recording time 4 minutes (best sound quality)</source>
            <translation>Tiempo de grabación 4 minutos (mejor calidad de sonido)</translation>
        </message>
        <message>
            <source>Recording time 6 minutes (improved sound quality)</source>
            <translation>Tiempo de grabación 6 minutos (calidad de sonido mejorada)</translation>
        </message>
        <message>
            <source>Recording time 8 minutes (ordinary sound quality)</source>
            <translation>Tiempo de grabación 8 minutos (calidad de sonido normal)</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rectángulo</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Relation</source>
            <translation>Comparación</translation>
        </message>
        <message>
            <source>Relation Value</source>
            <translation>Valor de comparación</translation>
        </message>
        <message>
            <source>Replace current settings with special Inputs?</source>
            <extracomment>string 315</extracomment>
            <translation>¿Sustituir los ajustes actuales por las entradas especiales?</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>string 858</extracomment>
            <translation>Reinicio</translation>
        </message>
        <message>
            <source>Revision</source>
            <extracomment>string 940</extracomment>
            <translation>Revisión</translation>
        </message>
        <message>
            <source>Revision:</source>
            <translation>Revisión:</translation>
        </message>
        <message>
            <source>RS relay</source>
            <extracomment>string 816</extracomment>
            <translation>Relé RS</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Marcha</translation>
        </message>
        <message>
            <source>Run after read</source>
            <translation>Poner en marcha tras leer</translation>
        </message>
        <message>
            <source>Run after write</source>
            <translation>Poner en marcha tras escribir</translation>
        </message>
        <message>
            <source>Run Wexl OK!</source>
            <extracomment>string 6108</extracomment>
            <translation>¡Wexl en marcha!</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Ruso</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>Pa&amp;rar</translation>
        </message>
        <message>
            <source>Sat to Sun</source>
            <extracomment>string 412</extracomment>
            <translation>Sáb a dom</translation>
        </message>
        <message>
            <source>Saturday</source>
            <extracomment>string 405</extracomment>
            <translation>Sábado</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Guardar &amp;como...</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Scale to paper size</source>
            <translation>Ajustar al tamaño del papel</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Escalado</translation>
        </message>
        <message>
            <source>Schematic Page Size</source>
            <translation>Tamaño de página del esquema</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Search By Comment</source>
            <translation>Buscar por comentario</translation>
        </message>
        <message>
            <source>Search By Signal Number</source>
            <translation>Buscar por número de señal</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Second</source>
            <translation>Segundo</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Seleccionar</translation>
        </message>
        <message>
            <source>Select &amp;All	Ctrl+A</source>
            <translation>Seleccionar &amp;todo	Ctrl+A</translation>
        </message>
        <message>
            <source>Select OK to open Com Port or for dialing</source>
            <translation>Pulse Aceptar para abrir el puerto serie o marcar</translation>
        </message>
        <message>
            <source>Select Wexl Type</source>
            <translation>Elegir tipo de Wexl</translation>
        </message>
        <message>
            <source>Select wire Color</source>
            <extracomment>string 305</extracomment>
            <translation>Elegir color de los cables</translation>
        </message>
        <message>
            <source>Set</source>
            <extracomment>string 860</extracomment>
            <translation>Activar</translation>
        </message>
        <message>
            <source>Set &amp;Password</source>
            <translation>Definir &amp;contraseña</translation>
        </message>
        <message>
            <source>Set Color of library Window</source>
            <translation>Color de la ventana de biblioteca</translation>
        </message>
        <message>
            <source>Set Date</source>
            <translation>Ajustar fecha</translation>
        </message>
        <message>
            <source>Set Fill Color</source>
            <translation>Color de relleno</translation>
        </message>
        <message>
            <source>Set Fill Style</source>
            <translation>Estilo de relleno</translation>
        </message>
        <message>
            <source>Set first  voice message</source>
            <translation>Definir el primer mensaje de voz</translation>
        </message>
        <message>
            <source>Set Frame Color</source>
            <translation>Color del marco</translation>
        </message>
        <message>
            <source>Set Frame Window BK-Color</source>
            <translation>Color de fondo de la ventana marco</translation>
        </message>
        <message>
            <source>Set Grid Color</source>
            <extracomment>string 304</extracomment>
            <translation>Color de la cuadrícula</translation>
        </message>
        <message>
            <source>Set Kavo Wexl Type [12I /8Q]</source>
            <translation>Tipo de Kavo Wexl [12E /8S]</translation>
        </message>
        <message>
            <source>Set Pin Number</source>
            <translation>Fijar número de pin</translation>
        </message>
        <message>
            <source>Set Print Label Data</source>
            <translation>Datos del cajetín de impresión</translation>
        </message>
        <message>
            <source>Set printing Parameters</source>
            <translation>Parámetros de impresión</translation>
        </message>
        <message>
            <source>Set Ring Times</source>
            <translation>Tiempos de llamada</translation>
        </message>
        <message>
            <source>Set Schematic Page Size</source>
            <translation>Definir tamaño de página del esquema</translation>
        </message>
        <message>
            <source>Set the voice password </source>
            <translation>Establecer la contraseña de voz </translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Ajustar la hora</translation>
        </message>
        <message>
            <source>Set Voice Module Recording Time.</source>
            <translation>Ajustar el tiempo de grabación del módulo de voz.</translation>
        </message>
        <message>
            <source>Set Voice Module Type</source>
            <translation>Tipo de módulo de voz</translation>
        </message>
        <message>
            <source>Set Window Color</source>
            <translation>Color de la ventana</translation>
        </message>
        <message>
            <source>Set Window Color of Function Blocks</source>
            <extracomment>string 303</extracomment>
            <translation>Color de la ventana de bloques de función</translation>
        </message>
        <message>
            <source>Set Window Color of Logic Blocks</source>
            <extracomment>string 302</extracomment>
            <translation>Color de la ventana de bloques lógicos</translation>
        </message>
        <message>
            <source>Set Wire Color</source>
            <translation>Color de los cables</translation>
        </message>
        <message>
            <source>Setting Output</source>
            <translation>Ajuste de salida</translation>
        </message>
        <message>
            <source>Setting ring times</source>
            <translation>Número de timbres</translation>
        </message>
        <message>
            <source>SHIFT</source>
            <translation>MAYÚS</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Plata</translation>
        </message>
        <message>
            <source>Simple</source>
            <translation>Simple</translation>
        </message>
        <message>
            <source>Simulation</source>
            <translation>Simulación</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>string 938</extracomment>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Tamaño:</translation>
        </message>
        <message>
            <source>Solid</source>
            <translation>Sólido</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>Special Input</source>
            <translation>Entrada especial</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Estándar</translation>
        </message>
        <message>
            <source>Start Color</source>
            <translation>Color inicial</translation>
        </message>
        <message>
            <source>Status</source>
            <extracomment>string 283</extracomment>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Step On/ Step Off Relays</source>
            <extracomment>string 813</extracomment>
            <translation>Telerruptor</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>string 866</extracomment>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Stop Wexl OK!</source>
            <extracomment>string 6109</extracomment>
            <translation>¡Wexl parado!</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Sunday</source>
            <extracomment>string 406</extracomment>
            <translation>Domingo</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Verde azulado</translation>
        </message>
        <message>
            <source>Telephone Generator</source>
            <extracomment>string 833</extracomment>
            <translation>Generador telefónico</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Texto:</translation>
        </message>
        <message>
            <source>Thanks to use Nuvel!</source>
            <translation>¡Gracias por usar Nuvel!</translation>
        </message>
        <message>
            <source>The animation file holds no frames: </source>
            <translation>El archivo de animación no contiene fotogramas: </translation>
        </message>
        <message>
            <source>The animation file holds no pictures: </source>
            <translation>El archivo de animación no contiene imágenes: </translation>
        </message>
        <message>
            <source>The animation file is damaged: </source>
            <translation>El archivo de animación está dañado: </translation>
        </message>
        <message>
            <source>The animation is compressed in a way that cannot be played (uncompressed and RLE animations can be): </source>
            <translation>La animación está comprimida de una forma que no se puede reproducir (las animaciones sin comprimir y RLE sí se pueden reproducir): </translation>
        </message>
        <message>
            <source>The animation is too large to be played: </source>
            <translation>La animación es demasiado grande para reproducirse: </translation>
        </message>
        <message>
            <source>The animations of this view would take more than 256 MB; this one is not played: </source>
            <translation>Las animaciones de esta vista ocuparían más de 256 MB; esta no se reproduce: </translation>
        </message>
        <message>
            <source>The block property dialog is not available yet.</source>
            <extracomment>string 1961</extracomment>
            <translation>El diálogo de propiedades del bloque aún no está disponible.</translation>
        </message>
        <message>
            <source>The clipboard holds a damaged diagram: </source>
            <translation>El portapapeles contiene un esquema dañado: </translation>
        </message>
        <message>
            <source>The controller now holds an incomplete program. Write the program again.</source>
            <extracomment>string 6136</extracomment>
            <translation>El controlador contiene ahora un programa incompleto. Escriba de nuevo el programa.</translation>
        </message>
        <message>
            <source>The current setting is outside the active widow frame B%d</source>
            <extracomment>string 314</extracomment>
            <translation>El ajuste actual está fuera del marco de la ventana activa B%d</translation>
        </message>
        <message>
            <source>The designated file is not a bitmap file</source>
            <extracomment>string 322</extracomment>
            <translation>El archivo indicado no es un mapa de bits</translation>
        </message>
        <message>
            <source>The designated file is not an animation file: </source>
            <translation>El archivo indicado no es un archivo de animación: </translation>
        </message>
        <message>
            <source>The help file "%1" is not installed.</source>
            <translation>El archivo de ayuda "%1" no está instalado.</translation>
        </message>
        <message>
            <source>The input had been connected.</source>
            <extracomment>string 352</extracomment>
            <translation>La entrada ya estaba conectada.</translation>
        </message>
        <message>
            <source>The numbering of the Function Blocks should be in accordance with the processing sequence of the program</source>
            <translation>La numeración de los bloques de función debe seguir el orden de procesamiento del programa</translation>
        </message>
        <message>
            <source>The page cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1970</extracomment>
            <translation>La página no puede ser tan pequeña: un bloque quedaría fuera.</translation>
        </message>
        <message>
            <source>The phone number is too long (at most 99 characters).</source>
            <translation>El número de teléfono es demasiado largo (99 caracteres como máximo).</translation>
        </message>
        <message>
            <source>The program is running,will now restore it</source>
            <translation>El programa ya está en marcha; se restaurará ahora</translation>
        </message>
        <message>
            <source>The program was written, but reading it back for the check failed.</source>
            <extracomment>string 6138</extracomment>
            <translation>El programa se escribió, pero falló su relectura para comprobarlo.</translation>
        </message>
        <message>
            <source>The programming tool of the Kavo Wexl logic relay.</source>
            <translation>La herramienta de programación del relé lógico Kavo Wexl.</translation>
        </message>
        <message>
            <source>The window cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1960</extracomment>
            <translation>La ventana no puede ser tan pequeña: un bloque quedaría fuera.</translation>
        </message>
        <message>
            <source>There is only one recording. Deleting not possible</source>
            <extracomment>string 280</extracomment>
            <translation>Solo hay una grabación. No se puede eliminar</translation>
        </message>
        <message>
            <source>This simulation calculation is not allowed</source>
            <extracomment>string 328</extracomment>
            <translation>Este cálculo de simulación no está permitido</translation>
        </message>
        <message>
            <source>Thursday</source>
            <extracomment>string 403</extracomment>
            <translation>Jueves</translation>
        </message>
        <message>
            <source>Time</source>
            <extracomment>string 285</extracomment>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Time Clock</source>
            <extracomment>string 818</extracomment>
            <translation>Reloj horario</translation>
        </message>
        <message>
            <source>Time type</source>
            <translation>Unidad de tiempo</translation>
        </message>
        <message>
            <source>Time value less than 0.07sec. may be to low for processing by Kavo Wexl</source>
            <extracomment>string 924</extracomment>
            <translation>Un tiempo menor de 0,07 s puede ser demasiado corto para el Kavo Wexl</translation>
        </message>
        <message>
            <source>Times( 3 - 6 )</source>
            <translation>Veces( 3 - 6 )</translation>
        </message>
        <message>
            <source>Title</source>
            <extracomment>string 937</extracomment>
            <translation>Título</translation>
        </message>
        <message>
            <source>Title:</source>
            <translation>Título:</translation>
        </message>
        <message>
            <source>Trigger</source>
            <extracomment>string 857</extracomment>
            <translation>Disparo</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <extracomment>string 401</extracomment>
            <translation>Martes</translation>
        </message>
        <message>
            <source>Type A</source>
            <translation>Tipo A</translation>
        </message>
        <message>
            <source>Type B</source>
            <translation>Tipo B</translation>
        </message>
        <message>
            <source>Type of Simulation</source>
            <translation>Tipo de simulación</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Unidades</translation>
        </message>
        <message>
            <source>Unlinked Blocks can not be written</source>
            <extracomment>string 333</extracomment>
            <translation>No se pueden escribir bloques sin conectar</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>string 337</extracomment>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Up counter</source>
            <extracomment>string 817</extracomment>
            <translation>Contador ascendente</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Update Date</source>
            <translation>Modificar fecha</translation>
        </message>
        <message>
            <source>Update Week</source>
            <translation>Modificar semana</translation>
        </message>
        <message>
            <source>Value of middle relay is out of range. Please enter a number between 0 and 126</source>
            <extracomment>string 335</extracomment>
            <translation>Número de relé interno fuera de rango. Introduzca un número entre 0 y 126</translation>
        </message>
        <message>
            <source>Verify after write</source>
            <translation>Verificar tras escribir</translation>
        </message>
        <message>
            <source>Verify after write failed: the controller's memory at 0x%04X holds 0x%02X where 0x%02X was written. The program in the controller is not the one written; write it again.</source>
            <extracomment>string 6137</extracomment>
            <translation>La verificación tras escribir falló: la memoria del controlador en 0x%04X contiene 0x%02X donde se escribió 0x%02X. El programa del controlador no es el escrito; escríbalo de nuevo.</translation>
        </message>
        <message>
            <source>Version 6.3.4 </source>
            <translation>Versión 6.3.4 </translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Warning</source>
            <extracomment>string 6123</extracomment>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <extracomment>string 402</extracomment>
            <translation>Miércoles</translation>
        </message>
        <message>
            <source>Week</source>
            <extracomment>string 288</extracomment>
            <translation>Semana</translation>
        </message>
        <message>
            <source>Week Style</source>
            <translation>Modo semana</translation>
        </message>
        <message>
            <source>Wexl Address successful!</source>
            <extracomment>string 6110</extracomment>
            <translation>¡Dirección del Wexl cambiada!</translation>
        </message>
        <message>
            <source>Wexl Files (*.wex)</source>
            <translation>Archivos Wexl (*.wex)</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Blanco</translation>
        </message>
        <message>
            <source>Winter - Summer Time</source>
            <translation>Horario de invierno / verano</translation>
        </message>
        <message>
            <source>Without connection to other Blocks</source>
            <extracomment>string 921</extracomment>
            <translation>Sin conexión con otros bloques</translation>
        </message>
        <message>
            <source>WorkBox</source>
            <translation>Caja de herramientas</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>Escribir</translation>
        </message>
        <message>
            <source>Writing Error. Please try again</source>
            <extracomment>string 6128</extracomment>
            <translation>Error de escritura. Inténtelo de nuevo</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait</source>
            <extracomment>string 6119</extracomment>
            <translation>Escribiendo. Espere, por favor</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait </source>
            <translation>Escribiendo. Espere, por favor </translation>
        </message>
        <message>
            <source>Wrong frame Title</source>
            <extracomment>string 318</extracomment>
            <translation>Título de ventana erróneo</translation>
        </message>
        <message>
            <source>Wrong information of Bitmaps</source>
            <extracomment>string 323</extracomment>
            <translation>Información de mapa de bits errónea</translation>
        </message>
        <message>
            <source>Wrong Kavo Wexl Address</source>
            <extracomment>string 6103</extracomment>
            <translation>Dirección del Kavo Wexl errónea</translation>
        </message>
        <message>
            <source>Wrong length of Bitmap file</source>
            <extracomment>string 321</extracomment>
            <translation>Longitud del archivo de mapa de bits errónea</translation>
        </message>
        <message>
            <source>Wrong Password. Please try again.</source>
            <extracomment>string 6106</extracomment>
            <translation>Contraseña errónea. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>XOR</source>
            <extracomment>string 804</extracomment>
            <translation>O exclusiva</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarillo</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
    </context>
</TS>
